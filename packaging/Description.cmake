# The program's description, one text for every place that describes it, read
# from packaging/description/ when CMake configures:
#   summary.txt, summary.zh.txt  one line each: the package's synopsis, the
#       desktop entry's Comment, the AppStream summary, the man pages' NAME;
#   description.txt  lines within 76 columns: the package's long description,
#       the AppStream description, the first lines of `crackcheck-cli --help`
#       (and so of its man page) and of `crackcheck --help`, the window's man
#       page;
#   description.zh.txt  one line: the 关于 box, the installer's welcome page
#       and Start-menu shortcuts, the AppStream description in Chinese.
# The code reads them through runtime/program.h (a header made here); the
# texts are kept whole, semicolons included, by quoting every use.
set(_description_dir ${PROJECT_SOURCE_DIR}/packaging/description)
foreach(_part summary summary.zh description description.zh)
  set(_file ${_description_dir}/${_part}.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
  file(READ ${_file} _text)
  string(STRIP "${_text}" _text)
  string(TOUPPER "${_part}" _name)
  string(REPLACE "." "_" _name "${_name}")
  set(CRACKCHECK_${_name} "${_text}")
endforeach()
# The NAME line of a man page starts in lower case.
string(SUBSTRING "${CRACKCHECK_SUMMARY}" 0 1 _first)
string(SUBSTRING "${CRACKCHECK_SUMMARY}" 1 -1 _rest)
string(TOLOWER "${_first}" _first)
set(CRACKCHECK_SUMMARY_LOWER "${_first}${_rest}")
configure_file(${PROJECT_SOURCE_DIR}/runtime/program_description.h.in
               ${PROJECT_BINARY_DIR}/generated/runtime/program_description.h @ONLY)
