# Installation where a Debian desktop expects it, and a .deb through CPack whose
# dependencies come from the binaries (dpkg-shlibdeps) plus the fonts and Qt's
# Chinese texts (qt6-translations-l10n, loaded by the window).
include(GNUInstallDirs)

install(TARGETS crackcheck-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET crackcheck)
  install(TARGETS crackcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The member file type (*.crack.json), which the desktop entry opens.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/crackcheck-member.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME crackcheck.xml)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck RENAME copyright)
# The window's 帮助 → 使用说明 opens it there (presenter/program_info.cpp).
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck)
file(GLOB _font_licences ${PROJECT_SOURCE_DIR}/app/resources/*LICENSE* ${PROJECT_SOURCE_DIR}/app/resources/*LICENCE*)
if(_font_licences)
  install(FILES ${_font_licences} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crackcheck)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crackcheck)
set(CPACK_PACKAGE_VENDOR "crackcheck")
set(CPACK_PACKAGE_CONTACT "crackcheck developers <crackcheck@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Crack width check of reinforced concrete members (GB 50010-2002)")
# One string: set() with several would make a list, its parts joined by ';'.
set(CPACK_PACKAGE_DESCRIPTION
    "Checks the maximum crack width of one reinforced concrete member in bending, eccentric compression, axial tension or eccentric tension and writes the calculation as a report.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-liberation, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
