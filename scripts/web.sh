#!/usr/bin/env bash
# Builds Scornsmith for the browser with Debian's emscripten: scripts/web.sh [test | serve [PORT]]
#   (no argument)  installs what is missing, builds the host build's command line (which packs
#                  the data file and checks the page), then both forms into build-web/: the
#                  static site in build-web/site/ and the single file build-web/scornsmith.html
#   test           the same, then the web tests (node, and headless Chromium)
#   serve [PORT]   the same, then serves the site on http://127.0.0.1:PORT/ (default 8000)
# The host build is a normal (native) build of this tree: $SCORNSMITH_HOST_BUILD, by default the
# default preset's build/. A folder not configured yet is configured without tests and benchmarks.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
action=${1:-build}
case $action in
  build | test | serve) ;;
  *)
    echo "usage: $0 [test | serve [PORT]]" >&2
    exit 2
    ;;
esac
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"
# A relative name is taken from the folder the script was started in.
host=$(realpath -m "${SCORNSMITH_HOST_BUILD:-$top/build}")
"$top/scripts/deps.sh" packages.txt packages-web.txt
cd "$top"

# A first build leaves out the tests and benchmarks, as scripts/run.sh does; a build that
# scripts/test.sh configured keeps them.
settings=()
[[ -f $host/CMakeCache.txt ]] || settings=(-DSCORNSMITH_BUILD_TESTS=OFF -DSCORNSMITH_BUILD_BENCH=OFF)
if [[ $host == "$(realpath -m "$top/build")" ]]; then
  cmake --preset default "${settings[@]}" >/dev/null
else
  cmake -S "$top" -B "$host" "${settings[@]}" >/dev/null
fi
cmake --build "$host" --target scornsmith-cli insultdata -j "$jobs"

# emcmake names emscripten's own toolchain file, wherever emscripten is installed.
emcmake cmake --preset emscripten -DSCORNSMITH_HOST_BUILD="$host" >/dev/null
cmake --build --preset emscripten -j "$jobs"

case $action in
  test)
    ctest --preset emscripten -j "$jobs"
    ;;
  serve)
    port=${2:-8000}
    echo "Serving build-web/site on http://127.0.0.1:$port/ (Ctrl+C stops)"
    cd build-web/site
    exec python3 -m http.server --bind 127.0.0.1 "$port"
    ;;
esac
