#!/usr/bin/env bash
# Builds Scornsmith for Windows with Debian's mingw-w64 cross compiler:
# scripts/windows.sh [test | build [TARGET...]]
#   (no argument)    installs what is missing, builds wxWidgets and GoogleTest for Windows once
#                    (cached), then scornsmith.exe, scornsmith-cli.exe, the installer and the zip
#                    in build-windows/
#   build TARGET...  the same preparation, then only the named targets of build-windows
#   test             everything, then the Windows tests under wine
# The cache lives in $SCORNSMITH_CACHE (default ~/.cache/scornsmith), one folder per recipe, named
# by what this machine knows; the network is asked only to build what the cache lacks. The wine
# prefix lives in build-windows/wine-prefix.
set -euo pipefail
shopt -s inherit_errexit
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() {
  echo "usage: $0 [test | build [TARGET...]]" >&2
  exit 2
}
action=${1:-build}
(($#)) && shift
case $action in
  build) ;;
  test) (($# == 0)) || usage ;;
  *) usage ;;
esac
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"
for part in sources cache gtest wine build; do
  # shellcheck source=/dev/null
  . "$top/scripts/lib/windows-$part.sh"
done
# Absolute, since what is built there holds its own path (a relative name is taken from the
# folder the script was started in).
cache=$(realpath -m "${SCORNSMITH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/scornsmith}")
build=$top/build-windows

"$top/scripts/deps.sh" windows-packages.txt
# The stamps first: one that cannot be made stops the script here.
stamp=$(wx_stamp)
wx=$(cached_build wx-msw "$stamp" build_wx)
stamp=$(gtest_stamp)
gtest=$(cached_build gtest-mingw "$stamp" build_gtest)
wine_prefix "$build/wine-prefix"

cd "$top"
windows_build "$wx" "$gtest" "$@"

if [[ $action == test ]]; then
  echo "== Windows tests under wine"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
