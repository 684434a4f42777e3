# The line of cmake/arhitekture.txt for PROCESORI_ARCH: its CPU, TRIPLE, QEMU
# and GRADNJE; with none, or an architecture not there, configuring stops
# with the names it may take.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/arhitekture.txt redovi REGEX "^[^#]")
set(imena "")
foreach(red IN LISTS redovi)
  string(REGEX REPLACE " +" ";" red "${red}")
  list(GET red 0 ime)
  list(APPEND imena ${ime})
  if(ime STREQUAL "${PROCESORI_ARCH}")
    list(GET red 1 CPU)
    list(GET red 2 TRIPLE)
    list(GET red 3 QEMU)
    list(GET red 4 GRADNJE)
  endif()
endforeach()
if(NOT DEFINED TRIPLE)
  list(JOIN imena ", " imena)
  message(FATAL_ERROR "PROCESORI_ARCH is \"${PROCESORI_ARCH}\": set it (ARCH=NAME cmake --preset cross) "
                      "to one of ${imena}")
endif()

