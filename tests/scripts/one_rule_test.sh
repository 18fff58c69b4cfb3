#!/usr/bin/env bash
# Each file that a build's own commands make is made by one target: a second target that carries a
# copy of the same rule runs it at the same time in a parallel build, two writers on one file.
# Reads the Makefiles of BUILD-DIR, where each target's rules are in its own build.make.
#   scripts/one_rule_test.sh BUILD-DIR
set -euo pipefail
build=$1
mapfile -d '' makefiles < <(find "$build" -path '*/CMakeFiles/*.dir/build.make' -print0)
((${#makefiles[@]} > 0)) || { echo "FAIL: no build.make under $build" >&2; exit 1; }
# A custom command's rule: the rule line above the echo of its comment, which CMake prints in bold
# blue (compiling and linking are green and red).
repeated=$(awk '
  FNR == 1 { rule = "" }
  /^[^\t#][^:]*:/ { rule = substr($0, 1, index($0, ":") - 1) }
  /^\t@\$\(CMAKE_COMMAND\) -E cmake_echo_color .*--blue --bold/ {
    if (rule != "" && !seen[rule, FILENAME]++) { count[rule]++; where[rule] = where[rule] " " FILENAME }
  }
  END { for (rule in count) if (count[rule] > 1) print rule ":" where[rule] }
' "${makefiles[@]}" | sort)
if [[ -n $repeated ]]; then
  echo "FAIL: made by more than one target (file: the targets' build.make):" >&2
  echo "$repeated" | sed "s|$build/||g" >&2
  exit 1
fi
echo "one rule per file: ${#makefiles[@]} targets read"
