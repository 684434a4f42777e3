# Run by cpack once the static tarball is packed: each .tar.gz is packed
# again from the staged folder the same way every time: names sorted, owner
# and group 0 by number, every time SOURCE_DATE_EPOCH, folders 0755 and files
# 0644 or 0755, and gzip with no name or time.  cpack's own records the
# building user and the files' own times.
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "\\.tar\\.gz$")
    continue()
  endif()
  execute_process(
    COMMAND tar --create --file=- --format=ustar --sort=name --owner=0 --group=0 --numeric-owner
            --mtime=@$ENV{SOURCE_DATE_EPOCH} --mode=u=rwX,go=rX ${CPACK_PROCESORI_FASCIKLA}
    COMMAND gzip -n -9
    WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
    OUTPUT_FILE "${paket}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
