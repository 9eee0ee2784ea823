# Run by CPack on the staged files before it packs them: the programs lose the
# .comment section (the compiler's version strings), which the stripping CPack
# does keeps and Debian's packages do not have.
find_program(_objcopy objcopy REQUIRED)
file(GLOB _programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${_programs})
  execute_process(COMMAND ${_objcopy} --remove-section=.comment ${program} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove .comment from ${program} (${result})")
  endif()
endforeach()
