# Joins the session module's script and the page's modules into one script, for include() by the
# scripts that write the page's forms:
#   scornsmith_join_modules(<variable> <module script> <folder of the modules> <their names>)
# The module's and the modules' exports become plain declarations of the one script, and their
# imports of each other go: each module uses only those before it.
function(scornsmith_join_modules out script module_dir modules)
  file(READ ${script} _script)
  string(REGEX REPLACE "\nexport default [A-Za-z_]+;" "\n" _script "${_script}")
  foreach(_module IN LISTS modules)
    file(READ ${module_dir}/${_module} _code)
    string(REGEX REPLACE "(^|\n)import [^\n]* from '\\./[a-z_]+\\.js';" "\\1" _code "${_code}")
    string(REGEX REPLACE "(^|\n)export " "\\1" _code "${_code}")
    string(REGEX MATCH "(^|\n)(import|export)[ {]" _left "${_code}")
    if(_left)
      message(FATAL_ERROR "${_module} keeps an import or export that cannot be joined")
    endif()
    string(APPEND _script "\n${_code}")
  endforeach()
  set(${out} "${_script}" PARENT_SCOPE)
endfunction()
