# Run at install time, after everything is laid: the folders this install
# made (those zapamti.cmake noted) become 0755, whatever the umask made them,
# as the files are 0644 and the program 0755: a root install is readable by
# every user.  Folders that were there before are left as they are.
string(REGEX REPLACE "/+$" "" destdir "$ENV{DESTDIR}")
file(STRINGS "${ZAPIS}.folders" folderi)
foreach(folder IN LISTS folderi)
  if(IS_DIRECTORY "${destdir}${folder}")
    file(CHMOD "${destdir}${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
