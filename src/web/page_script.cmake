# Writes the site's page script: the session module's script and the page's modules joined into
# one (join_modules.cmake), so that a first visit fetches and compiles one script, not five.
#   cmake -DSCRIPT=<module script> -DMODULE_DIR=<folder> -DMODULES=<names, comma-separated>
#         -DOUTPUT=<file> -P page_script.cmake
foreach(_var SCRIPT MODULE_DIR MODULES OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "page_script.cmake needs -D${_var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/join_modules.cmake)
string(REPLACE "," ";" _modules "${MODULES}")
scornsmith_join_modules(_script ${SCRIPT} ${MODULE_DIR} "${_modules}")
file(WRITE ${OUTPUT}.tmp "${_script}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
