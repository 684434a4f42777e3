# Run by cpack once a package is packed: a .zip is packed again from the
# staged folder by Info-ZIP's zip with no extra fields (-X), since cpack's
# records the building user's uid and gid in each member; members in name
# order, no folder entries, every time SOURCE_DATE_EPOCH (in UTC, which the
# packing runs in).
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "\\.zip$")
    continue()
  endif()
  get_filename_component(vrh "${CPACK_TEMPORARY_DIRECTORY}" NAME)
  get_filename_component(gore "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  file(GLOB_RECURSE clanovi RELATIVE "${gore}" "${CPACK_TEMPORARY_DIRECTORY}/*")
  list(SORT clanovi)
  foreach(c IN LISTS clanovi)
    execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} "${gore}/${c}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(REMOVE "${paket}")
  execute_process(COMMAND zip -X -D -9 -q "${paket}" ${clanovi} WORKING_DIRECTORY "${gore}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
