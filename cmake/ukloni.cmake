# cmake -DGRADNJA=<build folder> -P ukloni.cmake: removes what the last
# install from that build laid, under the DESTDIR that install used (a
# different DESTDIR now, none included, is refused), then the folders it made, when
# they are empty.  With no install on record there is nothing to do: it says
# so and succeeds.
set(manifest "${GRADNJA}/install_manifest.txt")
set(zapis "${GRADNJA}/install")
if(NOT EXISTS "${manifest}" OR NOT EXISTS "${zapis}.destdir")
  message(STATUS "nothing to uninstall: no install from ${GRADNJA} is on record")
  return()
endif()
file(READ "${zapis}.destdir" destdir)
# /x/ is /x, and an empty or unset DESTDIR none, as install takes them.
string(REGEX REPLACE "/+$" "" sada "$ENV{DESTDIR}")
if(NOT sada STREQUAL destdir)
  message(FATAL_ERROR "the last install was under DESTDIR=\"${destdir}\", not \"$ENV{DESTDIR}\"")
endif()
file(STRINGS "${manifest}" laid)
foreach(f IN LISTS laid)
  if(EXISTS "${destdir}${f}" OR IS_SYMLINK "${destdir}${f}")
    message(STATUS "Removing: ${destdir}${f}")
    file(REMOVE "${destdir}${f}")
  endif()
endforeach()
file(STRINGS "${zapis}.folders" folders)
list(SORT folders)
list(REVERSE folders) # a folder's own folders come first
foreach(d IN LISTS folders)
  file(GLOB sadrzaj "${destdir}${d}/*" "${destdir}${d}/.*")
  if(IS_DIRECTORY "${destdir}${d}" AND NOT sadrzaj)
    message(STATUS "Removing: ${destdir}${d}/")
    file(REMOVE_RECURSE "${destdir}${d}")
  endif()
endforeach()
file(REMOVE "${manifest}" "${zapis}.destdir" "${zapis}.folders")
