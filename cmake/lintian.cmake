# Run by cpack once a .deb's files are staged, before modovi.cmake and the
# packing: lays lintian's overrides where lintian looks for them, 0644, in
# the .deb alone.
set(kuda "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${kuda}")
file(COPY_FILE "${CPACK_PROCESORI_LINTIAN}" "${kuda}/procesori")
file(CHMOD "${kuda}/procesori" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
