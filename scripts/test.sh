#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer build, runs every test in both,
# lints the sources (scripts/lint.sh), builds for the browser and runs its tests (scripts/web.sh),
# then builds for Windows and runs its tests under wine (scripts/windows.sh), and builds for
# Windows once more with no network, in a second checkout (tests/scripts/windows_offline_test.sh).
# Window tests need a display: without one the suite runs under xvfb-run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh" packages.txt packages-test.txt
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"

# The test preset of the same name (CMakePresets.json), with as many jobs as there are cores.
run_ctest() {
  local preset=$1
  if [[ -z "${DISPLAY:-}" ]]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j "$jobs"
  else
    ctest --preset "$preset" -j "$jobs"
  fi
}

status=0
for preset in default asan; do
  echo "== $preset build"
  settings=(-DSCORNSMITH_BUILD_TESTS=ON)
  [[ $preset == default ]] && settings+=(-DSCORNSMITH_BUILD_BENCH=ON)
  "$top/scripts/build.sh" "$preset" "${settings[@]}"
  echo "== $preset tests"
  (cd "$top" && run_ctest "$preset") || status=1
done
echo "== lint"
"$top/scripts/lint.sh" "$top/build" || status=1
# The browser build, and its tests under node and in headless Chromium.
echo "== web build and tests"
"$top/scripts/web.sh" test || status=1
# The Windows build, cross-compiled, and its tests under wine.
echo "== windows build and tests"
"$top/scripts/windows.sh" test || status=1
# The same script again, with no network, in a second checkout over the cache it filled.
echo "== windows build offline"
"$top/tests/scripts/windows_offline_test.sh" || status=1
exit $status
