# Writes the page as one self-contained file that works opened straight from disk:
#   cmake -DSITE=<site folder> -DSCRIPT=<script with the WebAssembly inside> -DOUTPUT=<file>
#         -P single_file.cmake
# The style sheet and the script go inline; every other file the page uses goes into a script
# element of its own, named by data-file, as text or, for the data file, as hexadecimal, which the
# page's script turns into addresses of its own.
foreach(_var SITE SCRIPT OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "single_file.cmake needs -D${_var}=...")
  endif()
endforeach()

file(READ ${SITE}/index.html _page)
file(READ ${SITE}/scornsmith.css _style)
file(READ ${SCRIPT} _script)

# Nothing inlined may end the element it goes into.
string(FIND "${_script}" "</script" _end)
if(_end GREATER_EQUAL 0)
  message(FATAL_ERROR "the script holds </script and cannot go inline")
endif()

# The site's page starts fetching its WebAssembly and data file from its head; the single file
# carries both inside, so those preloads and that script go.
string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n" "" _page "${_page}")
string(REGEX REPLACE "<script id=\"early-start\">.*</script>\n<link rel=\"stylesheet\""
                     "<link rel=\"stylesheet\"" _page "${_page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"scornsmith.css\">"
               "<style>\n${_style}</style>" _page "${_page}")
# Inline, the script always runs: the handler for a page whose script the browser refuses goes
# (first, since a regular expression's replacement would read the script's backslashes).
string(REGEX REPLACE "<script type=\"module\" src=\"scornsmith.js\" blocking=\"render\"[^>]*>"
                     "<script type=\"module\" src=\"scornsmith.js\" blocking=\"render\">"
                     _page "${_page}")
string(REPLACE "<script type=\"module\" src=\"scornsmith.js\" blocking=\"render\"></script>"
               "<script type=\"module\" blocking=\"render\">\n${_script}</script>" _page "${_page}")
# A page whose head no longer reads as above would otherwise keep fetching files that are not there.
foreach(_left "rel=\"preload\"" "early-start" "href=\"scornsmith.css\"" "src=\"scornsmith.js\"")
  string(FIND "${_page}" "${_left}" _at)
  if(_at GREATER_EQUAL 0)
    message(FATAL_ERROR "the page still holds ${_left}: single_file.cmake no longer matches it")
  endif()
endforeach()

set(_files "")
foreach(_name arabian.svg shakespearean.svg modern.svg icon.svg Scornsmith.html ReadMe.txt)
  file(READ ${SITE}/${_name} _text)
  string(FIND "${_text}" "</script" _end)
  if(_end GREATER_EQUAL 0)
    message(FATAL_ERROR "${_name} holds </script and cannot go inline")
  endif()
  if(_name MATCHES "\\.svg$")
    set(_type "image/svg+xml")
  elseif(_name MATCHES "\\.html$")
    set(_type "text/html")
  else()
    set(_type "text/plain")
  endif()
  string(APPEND _files "<script type=\"text/x-inline-file\" data-file=\"${_name}\" "
                       "data-type=\"${_type}\">${_text}</script>\n")
endforeach()
file(READ ${SITE}/insultdata.dat _data HEX)
string(APPEND _files "<script type=\"text/x-inline-file\" data-file=\"insultdata.dat\" "
                     "data-type=\"application/octet-stream\" data-encoding=\"hex\">${_data}</script>\n")
string(REPLACE "</body>" "${_files}</body>" _page "${_page}")

file(WRITE ${OUTPUT}.tmp "${_page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
