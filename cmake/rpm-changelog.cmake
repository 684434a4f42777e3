# CPACK_PROCESORI_RPM_CHANGELOG: packaging/changelog's entries in rpm's form, the
# newest first: "* Day Mon DD YYYY who <mail> - VERSION-1", then each item
# as "- text" on one line.
file(STRINGS packaging/changelog redovi)
set(CPACK_PROCESORI_RPM_CHANGELOG "")
set(stavke "")
set(stavka "")
foreach(red IN LISTS redovi)
  if(red MATCHES "^procesori \\(([^)]*)\\)")
    set(verzija ${CMAKE_MATCH_1})
  elseif(red MATCHES "^  \\* (.*)")
    if(stavka)
      string(APPEND stavke "- ${stavka}\n")
    endif()
    set(stavka "${CMAKE_MATCH_1}")
  elseif(red MATCHES "^    (.*)")
    string(APPEND stavka " ${CMAKE_MATCH_1}")
  elseif(red MATCHES "^ -- (.*>)  (.*)$")
    set(ko "${CMAKE_MATCH_1}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC
                            date -u -d "${CMAKE_MATCH_2}" "+%a %b %d %Y"
                    OUTPUT_VARIABLE dan OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND stavke "- ${stavka}\n")
    string(APPEND CPACK_PROCESORI_RPM_CHANGELOG "* ${dan} ${ko} - ${verzija}-1\n${stavke}\n")
    set(stavke "")
    set(stavka "")
  endif()
endforeach()
string(STRIP "${CPACK_PROCESORI_RPM_CHANGELOG}" CPACK_PROCESORI_RPM_CHANGELOG)
