# Run by cpack once the package's files are staged, before it packs them:
# every folder 0755 whatever the umask that made it (the files were given
# their modes by the install), so that a package packed under any umask
# holds the same modes.
file(GLOB_RECURSE sve LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(put IN LISTS sve ITEMS "${CPACK_TEMPORARY_DIRECTORY}")
  if(IS_DIRECTORY "${put}" AND NOT IS_SYMLINK "${put}")
    file(CHMOD "${put}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
