#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer build, and runs every test in both;
# then the same for the Windows build under wine (scripts/windows.sh).
# Window tests need a display: without one the suite runs under xvfb-run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"
jobs=$(nproc 2>/dev/null || echo 2)

run_ctest() {
  local dir=$1
  if [[ -z "${DISPLAY:-}" ]]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  else
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  fi
}

status=0
for preset in default asan; do
  echo "== $preset build"
  "$top/scripts/build.sh" "$preset"
  dir="$top/build"
  [[ $preset == default ]] || dir="$top/build-$preset"
  echo "== $preset tests"
  run_ctest "$dir" || status=1
done
# The Windows build, cross-compiled, and its tests under wine.
echo "== windows build and tests"
"$top/scripts/windows.sh" test || status=1
exit $status
