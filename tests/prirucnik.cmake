# Reads the manual page with groff's warnings on, as man reads it (no
# register given), as the Unix page (-rW0) and as the Windows one (-rW1); any
# warning fails.  Then runs the program (under
# EMULATOR, when given) through an entry, a deletion and a listing, and checks
# that the page quotes every line the program wrote, exactly.
foreach(w "" -rW0 -rW1)
  execute_process(COMMAND ${GROFF} -man -ww -z ${w} ${STRANA}
    RESULT_VARIABLE rc ERROR_VARIABLE upozorenja)
  if(NOT rc EQUAL 0 OR NOT upozorenja STREQUAL "")
    message(FATAL_ERROR "groff ${w} on ${STRANA}: ${rc}\n${upozorenja}")
  endif()
endforeach()
file(READ ${STRANA} strana)

set(ulaz ${CMAKE_CURRENT_BINARY_DIR}/prirucnik.in)
file(WRITE ${ulaz} "a Alfa 2200 99.5\nc 9\nb\ne\n")
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} INPUT_FILE ${ulaz} OUTPUT_VARIABLE izlaz
                RESULT_VARIABLE rc)
file(REMOVE ${ulaz})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${rc}")
endif()
string(REPLACE "\n" ";" redovi "${izlaz}")
list(REMOVE_ITEM redovi "")
list(REMOVE_DUPLICATES redovi)
list(LENGTH redovi koliko)
if(koliko LESS 11)
  message(FATAL_ERROR "the program wrote too little to check the page against:\n${izlaz}")
endif()
foreach(tekst IN LISTS redovi)
  string(FIND "${strana}" "${tekst}" mesto)
  if(mesto EQUAL -1)
    message(FATAL_ERROR "the manual page does not quote \"${tekst}\"")
  endif()
endforeach()
