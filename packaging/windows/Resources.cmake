# The Windows resources of crackcheck.exe and crackcheck-cli.exe: the icon drawn
# from packaging/crackcheck.svg (make_icon.sh) and a version resource with
# project()'s version, the product's Chinese name and LICENSE's copyright line,
# one resources.rc.in configured for each program into build-windows/resources/.
# The window's manifest stays in win/crackcheck.rc; the linker merges both.
enable_language(RC)

set(CRACKCHECK_PRODUCT "裂缝验算程序")
set(CRACKCHECK_PUBLISHER "crackcheck 开发者")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CRACKCHECK_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT CRACKCHECK_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no Copyright line for the version resource")
endif()
string(REPLACE "\"" "\"\"" CRACKCHECK_COPYRIGHT "${CRACKCHECK_COPYRIGHT}")

# The icon is drawn when CMake configures: again whenever the SVG or the
# script changes, and put in place only when its bytes differ, so that an
# unchanged icon does not relink the programs.
set(CRACKCHECK_RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(CRACKCHECK_ICON ${CRACKCHECK_RESOURCES}/crackcheck.ico)
set(icon_inputs ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg ${CMAKE_CURRENT_LIST_DIR}/make_icon.sh
  ${PROJECT_SOURCE_DIR}/packaging/render_icons.sh)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_inputs})
file(MAKE_DIRECTORY ${CRACKCHECK_RESOURCES})
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_icon.sh ${PROJECT_SOURCE_DIR}/packaging/crackcheck.svg
                        ${CRACKCHECK_ICON}.new
                RESULT_VARIABLE icon_result)
if(NOT icon_result EQUAL 0)
  message(FATAL_ERROR "packaging/windows/make_icon.sh could not draw the icon (${icon_result})")
endif()
file(COPY_FILE ${CRACKCHECK_ICON}.new ${CRACKCHECK_ICON} ONLY_IF_DIFFERENT)
file(REMOVE ${CRACKCHECK_ICON}.new)

# crackcheck_resources(<target> <file description>)
function(crackcheck_resources target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(CRACKCHECK_RC_NAME ${name})
  set(CRACKCHECK_RC_FILE ${name}.exe)
  set(CRACKCHECK_RC_DESCRIPTION "${description}")
  set(rc ${CRACKCHECK_RESOURCES}/${name}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # The source's properties belong to the directory that made the target.
  set_property(SOURCE ${rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${CRACKCHECK_ICON})
endfunction()

crackcheck_resources(crackcheck "裂缝验算程序")
crackcheck_resources(crackcheck-cli "裂缝验算程序（命令行）")
