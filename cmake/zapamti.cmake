# Run by every install, KORAK=pre before anything is laid and KORAK=posle
# after, to keep the record uninstall works from: ZAPIS, a line for each
# folder an install made ("d") and each file it laid ("f"), with the DESTDIR
# it was laid under, a tab between.  Installs add to it, so that every one
# from this build is on record until uninstall has really removed its files.
# CPack's own installs, into its folder of the build tree, are no install of
# the user's and are not recorded.  A DESTDIR of /x/ is /x, and an empty one
# none, as install itself takes them.
cmake_policy(VERSION 3.25)
string(REGEX REPLACE "/+$" "" destdir "$ENV{DESTDIR}")
string(FIND "${destdir}/" "${CPACK_FOLDER}/" cpack)
if(cpack EQUAL 0)
  return()
endif()
set(zapis "")
if(EXISTS "${ZAPIS}")
  file(STRINGS "${ZAPIS}" zapis)
endif()
if(KORAK STREQUAL "pre")
  # The folders of FOLDERI (relative to the prefix) that do not exist yet,
  # with their parents: the install makes them, and uninstall removes them.
  foreach(folder IN LISTS FOLDERI)
    set(put "${CMAKE_INSTALL_PREFIX}/${folder}")
    while(NOT put STREQUAL "/" AND NOT put STREQUAL "" AND NOT EXISTS "${destdir}${put}")
      list(APPEND zapis "d\t${destdir}\t${put}")
      get_filename_component(put "${put}" DIRECTORY)
    endwhile()
  endforeach()
else()
  foreach(f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND zapis "f\t${destdir}\t${f}")
  endforeach()
  # The folders it made become 0755, whatever the umask made them, as the
  # files are 0644 and the program 0755: a root install is readable by every
  # user.  Folders that were there before are left as they are.
  foreach(red IN LISTS zapis)
    # The match is read in an if() of its own: an argument is expanded
    # before the if() it stands in runs.
    if(NOT red MATCHES "^d\t(.*)\t(.*)$")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    if("${CMAKE_MATCH_1}" STREQUAL "${destdir}" AND IS_DIRECTORY "${folder}")
      file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
           GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES zapis)
string(REPLACE ";" "\n" zapis "${zapis}")
file(WRITE "${ZAPIS}" "${zapis}\n")
