# pakovanje.cmake: how the program is installed and packaged, included by
# the top CMakeLists.txt once the program's target is made.  On Windows, a
# .zip of one folder; in the static build, a tarball of one folder; else the
# install rules of packaging/instalirano.txt, a .deb and, for this machine,
# an .rpm.

set(CPACK_PACKAGE_NAME procesori)
set(CPACK_PACKAGE_VENDOR "procesori maintainers")
set(CPACK_PACKAGE_CONTACT "procesori maintainers <maintainers@procesori.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console catalogue of processors, in Serbian")
set(CPACK_PACKAGE_DESCRIPTION "procesori keeps a catalogue of processors (name, speed and
price) in memory for one run. A lettered menu enters them, lists them in
the order entered, deletes one by its number and lists them by speed.
The whole dialogue is in Serbian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The one date that every time in a package and in what it holds is:
# SOURCE_DATE_EPOCH when it is set, else that of packaging/changelog's top
# entry, as Debian's own package builds take it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PROCESORI_EPOHA "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS packaging/changelog potpis REGEX "^ -- " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- [^>]*>  " "" datum "${potpis}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${datum}" +%s
                  OUTPUT_VARIABLE PROCESORI_EPOHA OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)
# lintian's overrides, which a Debian build's .deb alone carries.
set(PROCESORI_LINTIAN "")
if(PROCESORI_DEB)
  set(PROCESORI_LINTIAN ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides)
endif()
configure_file(cmake/cpack.cmake.in cpack.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack.cmake)

# The rules of the answers, which both packaged READMEs carry in their
# @PRAVILA@: packaging/pravila.txt with the way to end the input (kraj) and
# what the exit status is called there (status) filled in.
function(procesori_pravila kraj status)
  set(KRAJ "${kraj}")
  set(STATUS "${status}")
  file(READ ${PROJECT_SOURCE_DIR}/packaging/pravila.txt tekst)
  string(CONFIGURE "${tekst}" tekst @ONLY)
  set(PRAVILA "${tekst}" PARENT_SCOPE)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/pravila.txt)

if(WIN32)
  # A Windows user has no man: the manual goes along as HTML, in its Windows
  # form, beside the license and the README as text with CR LF line ends,
  # all in one folder named after the package.
  find_program(GROFF groff REQUIRED)
  add_custom_command(OUTPUT procesori.html
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PROCESORI_EPOHA} TZ=UTC
            ${GROFF} -man -Thtml -rW1 ${PROJECT_SOURCE_DIR}/man/procesori.1 > procesori.html
    DEPENDS man/procesori.1 VERBATIM)
  add_custom_target(prirucnik_html ALL DEPENDS procesori.html)
  procesori_pravila(Ctrl-Z " (%ERRORLEVEL% in cmd,\n$LASTEXITCODE in PowerShell)")
  # Its line ends as the file's own become: the configuring converts the
  # file's alone, not what it puts in.
  string(REPLACE "\n" "\r\n" PRAVILA "${PRAVILA}")
  foreach(tekst packaging/README.txt LICENSE)
    get_filename_component(ime ${tekst} NAME_WE)
    file(READ ${tekst} sadrzaj)
    file(CONFIGURE OUTPUT ${ime}.txt CONTENT "${sadrzaj}" @ONLY NEWLINE_STYLE CRLF)
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/README.txt LICENSE)
  install(TARGETS procesori RUNTIME DESTINATION .)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
          ${PROJECT_BINARY_DIR}/procesori.html DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(PROCESORI_STATIC)
  # The static program goes as a tarball of one folder, for any Linux on
  # this CPU: the program, its manual page, the license and a README for
  # whoever downloaded it.  cpack's own tarball is packed again by tar.cmake,
  # the same way every time.
  set(fascikla procesori-${PROJECT_VERSION})
  install(TARGETS procesori RUNTIME DESTINATION ${fascikla})
  install(FILES man/procesori.1 LICENSE DESTINATION ${fascikla})
  procesori_pravila(Ctrl-D "")
  file(READ packaging/README.linux tekst)
  file(CONFIGURE OUTPUT README CONTENT "${tekst}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/README.linux)
  install(FILES ${PROJECT_BINARY_DIR}/README DESTINATION ${fascikla})
  set(CPACK_GENERATOR TGZ)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGE_FILE_NAME procesori-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_PROCESORI_FASCIKLA ${fascikla})
else()
  # The manual page and the changelog compressed with no time stamp, so that
  # two builds of one source make the same package; the license in Debian's
  # machine-readable copyright format.  What is installed is built with the
  # program, so that it installs after building the program alone.
  find_program(GZIP gzip REQUIRED)
  foreach(izvor man/procesori.1 packaging/changelog)
    get_filename_component(ime ${izvor} NAME)
    add_custom_command(OUTPUT ${ime}.gz
      COMMAND ${GZIP} -n -9 -c ${PROJECT_SOURCE_DIR}/${izvor} > ${ime}.gz
      DEPENDS ${izvor} VERBATIM)
    list(APPEND sazeto ${PROJECT_BINARY_DIR}/${ime}.gz)
  endforeach()
  add_custom_target(sazeto ALL DEPENDS ${sazeto})
  add_dependencies(procesori sazeto)
  file(READ LICENSE licenca)
  string(REGEX REPLACE "\n\n" "\n.\n" licenca "${licenca}")
  string(REGEX REPLACE "\n([^\n])" "\n \\1" licenca "${licenca}")
  string(REGEX REPLACE "\n$" "" LICENZA " ${licenca}")
  configure_file(packaging/copyright.in copyright @ONLY)

  # The install rules and the .rpm's file list, from the one list of the
  # files an install lays.  uninstall removes what the installs laid, and the
  # folders they made, which zapamti.cmake notes before and after each.
  file(STRINGS packaging/instalirano.txt instalirano REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/instalirano.txt)
  set(folderi "")
  foreach(red IN LISTS instalirano)
    string(REGEX MATCH "^[^ ]+" put "${red}")
    get_filename_component(folder ${put} DIRECTORY)
    list(APPEND folderi ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folderi)
  set(zapis ${PROJECT_BINARY_DIR}/install-zapis.txt)
  install(CODE "set(FOLDERI ${folderi})
                set(ZAPIS \"${zapis}\")
                set(CPACK_FOLDER \"${PROJECT_BINARY_DIR}/_CPack_Packages\")
                set(KORAK pre)")
  install(SCRIPT cmake/zapamti.cmake)
  add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -DZAPIS=${zapis}
                    -P ${PROJECT_SOURCE_DIR}/cmake/ukloni.cmake VERBATIM)
  set(CPACK_PROCESORI_RPM_FILES "")
  foreach(red IN LISTS instalirano)
    string(REGEX REPLACE " +" ";" red "${red}")
    list(GET red 0 put)
    list(GET red 1 izvor)
    list(GET red 2 vrsta)
    get_filename_component(folder ${put} DIRECTORY)
    if(vrsta STREQUAL "program")
      install(TARGETS procesori RUNTIME DESTINATION ${folder})
      set(program ${put})
      string(APPEND CPACK_PROCESORI_RPM_FILES "%attr(0755,root,root) %{_prefix}/${put}\n")
    elseif(vrsta MATCHES "^(man|doc|license)$")
      install(FILES ${PROJECT_BINARY_DIR}/${izvor} DESTINATION ${folder})
      if(vrsta STREQUAL "man")
        string(APPEND CPACK_PROCESORI_RPM_FILES "%{_prefix}/${put}\n")
      elseif(vrsta STREQUAL "doc")
        string(APPEND CPACK_PROCESORI_RPM_FILES "%doc %{_prefix}/${put}\n")
      else()
        set(CPACK_PROCESORI_RPM_COPYRIGHT ${put})
      endif()
    else()
      message(FATAL_ERROR "packaging/instalirano.txt: ${put} is of no kind known: ${vrsta}")
    endif()
  endforeach()
  foreach(folder IN LISTS folderi)
    if(folder MATCHES "^share/doc/")
      string(APPEND CPACK_PROCESORI_RPM_FILES "%dir %{_prefix}/${folder}\n")
    endif()
  endforeach()
  string(APPEND CPACK_PROCESORI_RPM_FILES "%dir %{_datadir}/licenses/%{name}\n"
         "%license %{_datadir}/licenses/%{name}/LICENSE")
  if(PROCESORI_DEB)
    # The compiler's notes in .comment are no use in a package.
    install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                  \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program}
                  COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  install(CODE "set(KORAK posle)")
  install(SCRIPT cmake/zapamti.cmake)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # dpkg-shlibdeps reads this machine's binaries only: a package for another
  # one gets the Depends of this machine's, which CI checks against it.
  if(PROCESORI_DEB_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PROCESORI_DEB_ARCH})
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${PROCESORI_DEB_DEPENDS}")
  else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_GENERATOR DEB)
  # The .rpm beside this machine's .deb, from the same files, packed by
  # rpmbuild from a template of our own (packaging/procesori-rpm.in): rpm's
  # own requirements found for the C library, no scriptlets, the license as
  # rpm systems keep it, the changelog's entries in rpm's form.  Where there
  # is no rpmbuild (looked for again at every configure), or with
  # -DPROCESORI_RPM=OFF, the .deb alone.
  find_program(PROCESORI_RPMBUILD rpmbuild)
  set(rpm OFF)
  if(PROCESORI_RPMBUILD AND (NOT DEFINED PROCESORI_RPM OR PROCESORI_RPM))
    set(rpm ON)
  elseif(PROCESORI_DEB AND NOT PROCESORI_DEB_ARCH)
    message(STATUS "no .rpm: cpack makes the .deb alone (the .rpm needs rpmbuild, from "
                   "Debian's rpm, and PROCESORI_RPM not OFF)")
  endif()
  if(NOT PROCESORI_DEB_ARCH AND rpm)
    list(APPEND CPACK_GENERATOR RPM)
    set(CPACK_RPM_USER_BINARY_SPECFILE ${PROJECT_SOURCE_DIR}/packaging/procesori-rpm.in)
    set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
    set(CPACK_RPM_PACKAGE_RELEASE 1)
    set(CPACK_RPM_PACKAGE_LICENSE ISC)
    set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
    set(CPACK_PROCESORI_RPM_SUMMARY "Console catalogue of processors, in Serbian")
    set(CPACK_PROCESORI_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    include(cmake/rpm-changelog.cmake)
  endif()
endif()
include(CPack)
