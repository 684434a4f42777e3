# Run at install time, before anything is laid.  Notes the DESTDIR of this
# install and which of the folders it lays files in (FOLDERI, relative to the
# prefix) do not exist yet, with their parents, so that
# uninstall removes from there and only those folders.  ZAPIS names the files
# it keeps: ZAPIS.destdir and ZAPIS.folders.
# A DESTDIR of /x/ is /x, and an empty one none, as install itself takes them.
string(REGEX REPLACE "/+$" "" destdir "$ENV{DESTDIR}")
set(nisu "")
if(EXISTS "${ZAPIS}.destdir" AND EXISTS "${ZAPIS}.folders")
  file(READ "${ZAPIS}.destdir" ranije)
  if(ranije STREQUAL destdir)
    file(STRINGS "${ZAPIS}.folders" nisu)
  endif()
endif()
foreach(folder IN LISTS FOLDERI)
  set(put "${CMAKE_INSTALL_PREFIX}/${folder}")
  while(NOT put STREQUAL "/" AND NOT put STREQUAL "" AND NOT EXISTS "${destdir}${put}")
    list(APPEND nisu "${put}")
    get_filename_component(put "${put}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES nisu)
file(WRITE "${ZAPIS}.destdir" "${destdir}")
string(REPLACE ";" "\n" nisu "${nisu}")
file(WRITE "${ZAPIS}.folders" "${nisu}\n")
