# Run by cpack before it packs the staged files: removes the .comment and .note sections from
# every ELF file, which the strip of CPACK_STRIP_FILES leaves in place.
if(NOT CPACK_SCORNSMITH_STRIP)
  message(FATAL_ERROR "No strip program for removing the .comment and .note sections")
endif()
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(_file IN LISTS _files)
  if(IS_SYMLINK "${_file}")
    continue()
  endif()
  file(READ "${_file}" _magic LIMIT 4 HEX)
  if(_magic STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_SCORNSMITH_STRIP}" --remove-section=.comment --remove-section=.note
              "${_file}"
      RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "Could not remove the .comment section of ${_file}")
    endif()
  endif()
endforeach()
