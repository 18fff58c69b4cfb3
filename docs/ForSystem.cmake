# Writes one system's manual from its source, which holds every system's text: a block between a
# line "@if SYSTEM" and a line "@end" is kept for that system only, and the marker lines go.
# @PROJECT_VERSION@ becomes VERSION; text files for Windows get CR LF line ends.
#   cmake -DSOURCE=in -DOUTPUT=out -DSYSTEM=linux|windows|web -DVERSION=x.y -P ForSystem.cmake
# The browser's page (web) keeps only the text common to every system.
cmake_minimum_required(VERSION 3.20)
set(_systems linux windows web)
if(NOT SYSTEM IN_LIST _systems)
  message(FATAL_ERROR "SYSTEM must be one of ${_systems}, not '${SYSTEM}'")
endif()
set(_script)
foreach(other IN LISTS _systems)
  if(NOT other STREQUAL SYSTEM)
    list(APPEND _script -e "/^@if ${other}$/,/^@end$/d")
  endif()
endforeach()
list(APPEND _script -e "/^@if ${SYSTEM}$/d" -e "/^@end$/d" -e "s/@PROJECT_VERSION@/${VERSION}/g")
if(SYSTEM STREQUAL "windows" AND OUTPUT MATCHES "\\.txt$")
  list(APPEND _script -e "s/$/\\r/")
endif()
execute_process(COMMAND sed ${_script} ${SOURCE} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "could not write ${OUTPUT} from ${SOURCE}")
endif()
file(STRINGS ${OUTPUT} _left REGEX "^@(if|end)")
if(_left)
  message(FATAL_ERROR "${SOURCE}: unbalanced system markers: ${_left}")
endif()
