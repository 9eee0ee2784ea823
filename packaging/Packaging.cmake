# Installation where a Debian desktop expects it, and a .deb through CPack whose
# dependencies come from the binaries (dpkg-shlibdeps) plus the fonts and Qt's
# Chinese texts (qt6-translations-l10n, loaded by the window): the PDF files
# embed subsets of fonts-arphic-uming's AR PL UMing and fonts-liberation's
# Liberation Serif, read from where those packages put them.
include(GNUInstallDirs)

install(TARGETS crackcheck-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET crackcheck)
  install(TARGETS crackcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The desktop entry and the AppStream metadata carry the program's description
# (packaging/Description.cmake).
set(_configured ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/crackcheck.desktop.in ${_configured}/crackcheck.desktop @ONLY)
foreach(_part DESCRIPTION DESCRIPTION_ZH)
  string(REPLACE "&" "&amp;" _xml "${CRACKCHECK_${_part}}")
  string(REPLACE "<" "&lt;" _xml "${_xml}")
  string(REPLACE ">" "&gt;" _xml "${_xml}")
  set(CRACKCHECK_${_part}_XML "${_xml}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/crackcheck.metainfo.xml.in ${_configured}/crackcheck.metainfo.xml @ONLY)
install(FILES ${_configured}/crackcheck.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs drawn from it (packaging/Icons.cmake), for desktops that want pixels.
foreach(size ${CRACKCHECK_ICON_SIZES})
  install(FILES ${CRACKCHECK_ICON_DIR}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME crackcheck.png)
endforeach()
# The AppStream description of the window program, for software centres.
install(FILES ${_configured}/crackcheck.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME invalid.crackcheck.crackcheck.metainfo.xml)
# bash completion of crackcheck-cli's options and their lists.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME crackcheck-cli)
# The member file type (*.crack.json), which the desktop entry opens.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck-member.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME crackcheck.xml)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck RENAME copyright)
# The README, the user guide (the window's 帮助 → 使用说明 opens it there,
# presenter/program_info.cpp) and the reference.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/reference.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck)

# The man pages and the changelog, compressed as Debian keeps them. The page of
# crackcheck-cli is its --help, put into man format by help2man, so the two
# never differ; the window's page is written here. Both carry the date of the
# changelog's newest entry, which makes the same sources give the same bytes.
find_program(CRACKCHECK_HELP2MAN help2man)
find_program(CRACKCHECK_GZIP gzip)
find_program(CRACKCHECK_PARSECHANGELOG dpkg-parsechangelog)
if(CRACKCHECK_HELP2MAN AND CRACKCHECK_GZIP AND CRACKCHECK_PARSECHANGELOG)
  set(_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})
  execute_process(COMMAND ${CRACKCHECK_PARSECHANGELOG} -l ${_changelog} -S Timestamp
                  OUTPUT_VARIABLE _released OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "packaging/changelog cannot be read by dpkg-parsechangelog (${_result})")
  endif()
  # The month of the newest entry, as help2man dates the other page.
  set(_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${_released}")
  string(TIMESTAMP CRACKCHECK_RELEASE_MONTH "%B %Y" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
  set(_man ${PROJECT_BINARY_DIR}/man)
  file(MAKE_DIRECTORY ${_man})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/crackcheck.1.in ${_man}/crackcheck.1 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/crackcheck-cli.h2m.in ${_man}/crackcheck-cli.h2m @ONLY)
  add_custom_command(OUTPUT ${_man}/crackcheck-cli.1.gz ${_man}/crackcheck.1.gz ${_man}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${_released}
            ${CRACKCHECK_HELP2MAN} --no-info --locale=C.UTF-8 --version-string=${PROJECT_VERSION}
            --include=${_man}/crackcheck-cli.h2m --output=${_man}/crackcheck-cli.1
            $<TARGET_FILE:crackcheck-cli>
    COMMAND ${CRACKCHECK_GZIP} -9nf ${_man}/crackcheck-cli.1
    COMMAND ${CRACKCHECK_GZIP} -9nkf ${_man}/crackcheck.1
    COMMAND ${CMAKE_COMMAND} -E copy ${_changelog} ${_man}/changelog
    COMMAND ${CRACKCHECK_GZIP} -9nf ${_man}/changelog
    DEPENDS crackcheck-cli ${_man}/crackcheck-cli.h2m ${_man}/crackcheck.1 ${_changelog}
    COMMENT "Man pages (help2man) and the changelog"
    VERBATIM)
  add_custom_target(crackcheck_man_pages ALL DEPENDS ${_man}/crackcheck-cli.1.gz)
  install(FILES ${_man}/crackcheck.1.gz ${_man}/crackcheck-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${_man}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck)
else()
  # A build for running only (scripts/run.sh) has no use for them; one with
  # the tests builds the package test's package.
  if(CRACKCHECK_BUILD_TESTS)
    set(_level WARNING)
  else()
    set(_level STATUS)
  endif()
  message(${_level} "help2man, gzip or dpkg-parsechangelog is missing (bash scripts/setup.sh test): "
                    "the package will lack its man pages and changelog")
endif()

file(GLOB _font_licences ${PROJECT_SOURCE_DIR}/app/resources/*LICENSE* ${PROJECT_SOURCE_DIR}/app/resources/*LICENCE*)
if(_font_licences)
  install(FILES ${_font_licences} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crackcheck)
set(CPACK_PACKAGE_VENDOR "crackcheck")
set(CPACK_PACKAGE_CONTACT "crackcheck developers <crackcheck@localhost>")
# The program's description (packaging/Description.cmake), its lines the
# package's; quoted, so that a semicolon stays a semicolon.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CRACKCHECK_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${CRACKCHECK_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-liberation, fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The compiler's .comment section goes too, as Debian's dh_strip removes it.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_comment.cmake)
include(CPack)
