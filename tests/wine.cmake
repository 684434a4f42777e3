# Before the tests under wine: one run of the program lays the wine prefix
# (it takes a while), then one wine server is kept up for every run after.
# After them: that server is stopped.  Wine's helper processes outlive the run
# and hold its standard streams, so these go to files, never to pipes that
# would be waited on.
if(KORAK STREQUAL "pripremi")
  execute_process(COMMAND ${WINE} ${PROGRAM} INPUT_FILE /dev/null
                  OUTPUT_FILE wine-prva.out ERROR_FILE wine-prva.err RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    file(READ wine-prva.err greske)
    message(FATAL_ERROR "wine ${PROGRAM} failed (${r}): ${greske}")
  endif()
  execute_process(COMMAND ${WINESERVER} -p INPUT_FILE /dev/null
                  OUTPUT_FILE wineserver.out ERROR_FILE wineserver.err)
else()
  execute_process(COMMAND ${WINESERVER} -k INPUT_FILE /dev/null
                  OUTPUT_FILE wineserver.out ERROR_FILE wineserver.err)
endif()
