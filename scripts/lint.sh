#!/usr/bin/env bash
# Runs clang-tidy (settings in .clang-tidy) and cppcheck on the program's sources under src/;
# fails on any finding: scripts/lint.sh [BUILD_DIR]
# clang-tidy reads the compiler flags from BUILD_DIR/compile_commands.json (default: build/,
# configured with the default preset when it has none yet).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"
cd "$top"

if [[ ! -f $build/compile_commands.json ]]; then
  cmake --preset default >/dev/null
  build=$top/build
fi
# Generated headers (build settings, embedded files) must exist before clang-tidy reads them.
cmake --build "$build" --target scornsmith_config scornsmith_images \
  -j "$jobs" >/dev/null 2>&1 || cmake --build "$build" -j "$jobs" >/dev/null

status=0
echo "== clang-tidy"
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet "$top/src/" >"$build/clang-tidy.log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E '(warning|error):' | sort -u >&2 ||
    cat "$build/clang-tidy.log" >&2
  status=1
fi

echo "== cppcheck"
cppcheck --std=c++20 --language=c++ -I src -I "$build/generated" -I res -j "$jobs" -q \
  --enable=warning,performance,portability --inline-suppr \
  --suppress=missingIncludeSystem --suppress=missingInclude --error-exitcode=1 src || status=1

((status == 0)) && echo "lint: clean"
exit $status
