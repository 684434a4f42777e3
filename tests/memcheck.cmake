# Runs the program under valgrind's memcheck on ULAZ.in; fails on any error,
# on any block left on the heap, or on stdout other than ULAZ.out.
execute_process(
  COMMAND ${VALGRIND} --error-exitcode=99 --leak-check=full --show-leak-kinds=all
          --errors-for-leak-kinds=all ${PROGRAM}
  INPUT_FILE ${ULAZ}.in
  OUTPUT_VARIABLE izlaz ERROR_VARIABLE izvestaj RESULT_VARIABLE rc)
file(READ ${ULAZ}.out ocekivano)
if(NOT rc EQUAL 0)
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
