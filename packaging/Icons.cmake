# The icon, packaging/crackcheck.svg, as PNGs of the sizes a desktop looks for
# (hicolor's 16 … 256), drawn by render_icons.sh when CMake configures, as the
# Windows icon is: again whenever the SVG or the script changes. The package
# installs them beside the SVG; the window carries them as its own icon.
set(CRACKCHECK_ICON_SIZES 16 32 48 64 128 256)
set(CRACKCHECK_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(_icon_inputs ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg ${PROJECT_SOURCE_DIR}/packaging/render_icons.sh)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_icon_inputs})
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/render_icons.sh ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg
                        ${CRACKCHECK_ICON_DIR} ${CRACKCHECK_ICON_SIZES}
                RESULT_VARIABLE _icon_result)
if(NOT _icon_result EQUAL 0)
  message(FATAL_ERROR "packaging/render_icons.sh could not draw the icons (${_icon_result})")
endif()

# The window's resource file of the same PNGs (":/icons/16.png" …).
set(CRACKCHECK_ICON_QRC ${CRACKCHECK_ICON_DIR}/crackcheck_icons.qrc)
set(_qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/icons\">\n")
foreach(size ${CRACKCHECK_ICON_SIZES})
  string(APPEND _qrc "    <file alias=\"${size}.png\">${CRACKCHECK_ICON_DIR}/${size}.png</file>\n")
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${CRACKCHECK_ICON_QRC} CONTENT "${_qrc}")
