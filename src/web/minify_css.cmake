# Writes a style sheet without its comments and the white space that only its source needs:
#   cmake -DSOURCE=<style sheet> -DOUTPUT=<style sheet> -P minify_css.cmake
# A string of the sheet must hold none of what this changes: white space other than single spaces,
# or any of {};,> (it stops otherwise).
foreach(_var SOURCE OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "minify_css.cmake needs -D${_var}=...")
  endif()
endforeach()

file(READ ${SOURCE} _style)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" _style "${_style}")
string(REGEX MATCHALL "\"[^\"]*\"|'[^']*'" _strings "${_style}")
foreach(_string IN LISTS _strings)
  # (A string holding ";" comes here in pieces, which do not begin and end with its quote.)
  if(_string MATCHES "[{},>\t\r\n]|  " OR NOT _string MATCHES "^(\"[^\"]*\"|'[^']*')$")
    message(FATAL_ERROR "${SOURCE} holds a string that this would change: ${_string}")
  endif()
endforeach()
string(REGEX REPLACE "[ \t\r\n]+" " " _style "${_style}")
string(REGEX REPLACE " ?([{};,>]) ?" "\\1" _style "${_style}")
string(STRIP "${_style}" _style)
file(WRITE ${OUTPUT}.tmp "${_style}\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
