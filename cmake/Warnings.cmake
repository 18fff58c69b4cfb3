# Warnings for our own targets: call scornsmith_warnings(target) on each of them.
function(scornsmith_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
