#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer build, and runs every test in both.
# Window tests need a display: without one the suite runs under xvfb-run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh" packages.txt packages-test.txt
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
  settings=(-DSCORNSMITH_BUILD_TESTS=ON)
  [[ $preset == default ]] && settings+=(-DSCORNSMITH_BUILD_BENCH=ON)
  "$top/scripts/build.sh" "$preset" "${settings[@]}"
  dir="$top/build"
  [[ $preset == default ]] || dir="$top/build-$preset"
  echo "== $preset tests"
  run_ctest "$dir" || status=1
done
exit $status
