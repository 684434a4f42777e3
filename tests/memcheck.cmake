# Runs the program under valgrind's memcheck on ULAZ.in; fails on any error,
# on any block left on the heap, or on stdout other than what ULAZ.out stands
# for (PREPIS writes it); with ULAZ.err, on an exit other than 1 or stderr
# without its line.
execute_process(
  COMMAND ${VALGRIND} --error-exitcode=99 --leak-check=full --show-leak-kinds=all
          --errors-for-leak-kinds=all ${PROGRAM}
  INPUT_FILE ${ULAZ}.in
  OUTPUT_VARIABLE izlaz ERROR_VARIABLE izvestaj RESULT_VARIABLE rc)
execute_process(COMMAND ${PREPIS} ${ULAZ}.out OUTPUT_VARIABLE ocekivano COMMAND_ERROR_IS_FATAL ANY)
# A session that ends on an answer that does not read says so and exits 1.
set(status 0)
if(EXISTS ${ULAZ}.err)
  set(status 1)
  execute_process(COMMAND ${PREPIS} ${ULAZ}.err OUTPUT_VARIABLE greska COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${izvestaj}" "${greska}" gde)
  if(gde LESS 0)
    message(FATAL_ERROR "stderr lacks ${greska}\n${izvestaj}")
  endif()
endif()
if(NOT rc EQUAL status)
  message(FATAL_ERROR "exit ${rc}\n${izvestaj}")
endif()
if(NOT izvestaj MATCHES "ERROR SUMMARY: 0 errors" OR
   NOT izvestaj MATCHES "All heap blocks were freed")
  message(FATAL_ERROR "memcheck:\n${izvestaj}")
endif()
if(NOT izlaz STREQUAL ocekivano)
  message(FATAL_ERROR "stdout differs from ${ULAZ}.out")
endif()
string(REGEX MATCH "total heap usage: [^\n]*" ukupno "${izvestaj}")
message(STATUS "memcheck: 0 errors, ${ukupno}")
