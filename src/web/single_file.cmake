# Writes the page as one self-contained file that works opened straight from disk:
#   cmake -DSITE=<site folder> -DSCRIPT=<module with the WebAssembly inside>
#         -DMODULE_DIR=<folder of the page's modules> -DMODULES=<their names, comma-separated>
#         -DPACK_SCRIPT=<the packing module, its WebAssembly inside> -DOUTPUT=<file>
#         -P single_file.cmake
# The style sheet goes inline, and the module with the page's modules after it as one script,
# their imports of each other gone; every other file the page uses goes into a script element of
# its own, named by data-file, as text or, for the data file, as hexadecimal, which the page's
# script turns into addresses of its own.
foreach(_var SITE SCRIPT MODULE_DIR MODULES PACK_SCRIPT OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "single_file.cmake needs -D${_var}=...")
  endif()
endforeach()

file(READ ${SITE}/index.html _page)
file(READ ${SITE}/scornsmith.css _style)
file(READ ${SCRIPT} _script)
# The module's and the modules' exports become plain declarations of the one script, and their
# imports of each other go: each module uses only those before it.
string(REGEX REPLACE "\nexport default [A-Za-z_]+;" "\n" _script "${_script}")
string(REPLACE "," ";" _modules "${MODULES}")
foreach(_module IN LISTS _modules)
  file(READ ${MODULE_DIR}/${_module} _code)
  string(REGEX REPLACE "(^|\n)import [^\n]* from '\\./[a-z_]+\\.js';" "\\1" _code "${_code}")
  string(REGEX REPLACE "(^|\n)export " "\\1" _code "${_code}")
  string(REGEX MATCH "(^|\n)(import|export)[ {]" _left "${_code}")
  if(_left)
    message(FATAL_ERROR "${_module} keeps an import or export that the single file cannot join")
  endif()
  string(APPEND _script "\n${_code}")
endforeach()

# Nothing inlined may end the element it goes into.
string(FIND "${_script}" "</script" _end)
if(_end GREATER_EQUAL 0)
  message(FATAL_ERROR "the script holds </script and cannot go inline")
endif()

# The site's page starts fetching its WebAssembly and data file from its head; the single file
# carries both inside, so those preloads and that script go.
string(REGEX REPLACE "<link rel=\"(module)?preload\"[^>]*>\n" "" _page "${_page}")
string(REGEX REPLACE "<script id=\"early-start\">.*</script>\n<link rel=\"stylesheet\""
                     "<link rel=\"stylesheet\"" _page "${_page}")
# Nor does it install or keep itself for use offline: it is a file already.
string(REGEX REPLACE "<link rel=\"manifest\"[^>]*>\n" "" _page "${_page}")
string(REGEX REPLACE "<script id=\"offline-start\">.*</script>\n</body>" "</body>" _page "${_page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"scornsmith.css\">"
               "<style>\n${_style}</style>" _page "${_page}")
# Inline, the script always runs: the handler for a page whose script the browser refuses goes
# (first, since a regular expression's replacement would read the script's backslashes).
string(REGEX REPLACE "<script type=\"module\" src=\"start.js\" blocking=\"render\"[^>]*>"
                     "<script type=\"module\" src=\"start.js\" blocking=\"render\">"
                     _page "${_page}")
string(REPLACE "<script type=\"module\" src=\"start.js\" blocking=\"render\"></script>"
               "<script type=\"module\" blocking=\"render\">\n${_script}</script>" _page "${_page}")
# A page whose head no longer reads as above would otherwise keep fetching files that are not there.
foreach(_left "preload\"" "early-start" "rel=\"manifest\"" "offline-start" "href=\"scornsmith.css\""
              "src=\"start.js\"")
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
# The packing module, which the page imports from its own address when a word list is picked.
file(READ ${PACK_SCRIPT} _text)
string(FIND "${_text}" "</script" _end)
if(_end GREATER_EQUAL 0)
  message(FATAL_ERROR "the packing module holds </script and cannot go inline")
endif()
string(APPEND _files "<script type=\"text/x-inline-file\" data-file=\"scornsmith-pack.js\" "
                     "data-type=\"text/javascript\">${_text}</script>\n")
# The binary files as hexadecimal.
foreach(_name icon-64.png insultdata.dat)
  file(READ ${SITE}/${_name} _data HEX)
  if(_name MATCHES "\\.png$")
    set(_type "image/png")
  else()
    set(_type "application/octet-stream")
  endif()
  string(APPEND _files "<script type=\"text/x-inline-file\" data-file=\"${_name}\" "
                       "data-type=\"${_type}\" data-encoding=\"hex\">${_data}</script>\n")
endforeach()
string(REPLACE "</body>" "${_files}</body>" _page "${_page}")

file(WRITE ${OUTPUT}.tmp "${_page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
