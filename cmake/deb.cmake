# Run by cpack once a package is packed: a .deb's three members are written
# again in order with mode 0644, owner 0 and time 0 (ar's deterministic
# mode), since cpack gives them the modes the umask left on the files it
# made them from.
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "\\.deb$")
    continue()
  endif()
  set(radno "${paket}.clanovi")
  file(REMOVE_RECURSE "${radno}")
  file(MAKE_DIRECTORY "${radno}")
  execute_process(COMMAND "${PROCESORI_AR}" x "${paket}" WORKING_DIRECTORY "${radno}"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${PROCESORI_AR}" t "${paket}" OUTPUT_VARIABLE clanovi
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" clanovi "${clanovi}")
  file(REMOVE "${paket}")
  execute_process(COMMAND "${PROCESORI_AR}" rcD "${paket}" ${clanovi}
                  WORKING_DIRECTORY "${radno}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${radno}")
endforeach()
