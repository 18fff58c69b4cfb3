# Fills the page's texts into the page: every {{NAME}} of the page becomes the text of that name.
# The page is written without its comments and its lines' indentation, which only its source
# needs (it has no <pre>, and no line break inside a text it shows: those come as &#10;).
#   cmake -DTEXTS=<file of NAME, a tab, HTML text, one a line> -DSOURCE=<page> -DOUTPUT=<page>
#         -P fill_texts.cmake
foreach(_var TEXTS SOURCE OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "fill_texts.cmake needs -D${_var}=...")
  endif()
endforeach()

file(READ ${SOURCE} _page)
file(STRINGS ${TEXTS} _lines ENCODING UTF-8)
foreach(_line IN LISTS _lines)
  string(FIND "${_line}" "\t" _tab)
  if(_tab LESS 1)
    message(FATAL_ERROR "${TEXTS}: a line without a name: ${_line}")
  endif()
  string(SUBSTRING "${_line}" 0 ${_tab} _name)
  math(EXPR _start "${_tab} + 1")
  string(SUBSTRING "${_line}" ${_start} -1 _text)
  string(REPLACE "{{${_name}}}" "${_text}" _page "${_page}")
endforeach()
string(REGEX MATCH "{{[^}]*}}" _left "${_page}")
if(_left)
  message(FATAL_ERROR "${SOURCE} names ${_left}, a text the session layer does not have")
endif()
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" _page "${_page}")
string(REGEX REPLACE "\n[ \t]+" "\n" _page "${_page}")
file(WRITE ${OUTPUT}.tmp "${_page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
