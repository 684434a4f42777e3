# Run by cpack's External generator once the files are staged: packs the
# staged folder into CPACK_PACKAGE_FILE_NAME.tar.gz the same way every time:
# names sorted, owner and group 0 by number, every time SOURCE_DATE_EPOCH,
# folders 0755 and files 0644 or 0755, and gzip with no name or time.
set(tar "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.tar")
execute_process(
  COMMAND tar --create --file=- --format=ustar --sort=name --owner=0 --group=0 --numeric-owner
          --mtime=@$ENV{SOURCE_DATE_EPOCH} --mode=u=rwX,go=rX ${CPACK_PROCESORI_FASCIKLA}
  COMMAND gzip -n -9
  WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
  OUTPUT_FILE "${tar}.gz"
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${tar}.gz")
