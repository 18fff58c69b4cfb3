#!/usr/bin/env bash
# Builds Scornsmith for Windows with Debian's mingw-w64 cross compiler: scripts/windows.sh [test]
#   (no argument)  installs what is missing, builds wxWidgets for Windows once (cached), then
#                  scornsmith.exe, scornsmith-cli.exe, the installer and the zip in build-windows/
#   test           the same, then runs the Windows tests under wine
# The cache lives in $SCORNSMITH_CACHE (default ~/.cache/scornsmith), one folder per recipe; the
# wine prefix in build-windows/wine-prefix.
set -euo pipefail
shopt -s inherit_errexit
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
action=${1:-build}
case $action in
  build | test) ;;
  *)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)
cache=${SCORNSMITH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/scornsmith}
build=$top/build-windows

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=() pkg status
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done <"$top/scripts/windows-packages.txt"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends \
      "${missing[@]}"
  fi
}

# apt-get source needs deb-src entries: one beside each deb entry of the machine's own sources,
# with the same addresses and suites.
enable_sources() {
  if [[ -n "$(apt-cache showsrc wxwidgets3.2 2>/dev/null)" ]]; then return; fi
  local list=/etc/apt/sources.list.d/debian.sources
  local out=/etc/apt/sources.list.d/scornsmith-deb-src.sources
  if [[ -f $list ]]; then
    sed 's/^Types:.*/Types: deb-src/' "$list" | as_root tee "$out" >/dev/null
  elif [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      as_root tee /etc/apt/sources.list.d/scornsmith-deb-src.list >/dev/null
  else
    echo "$0: no Debian package sources found to derive source entries from" >&2
    exit 1
  fi
  as_root apt-get update -q
}

# A folder under the cache named by a stamp of what goes into it, built once. The build goes
# straight into the folder (a prefix is written into what is built) and a mark is left when it
# is complete, so an interrupted build is never taken for a finished one.
cached_build() {  # name stamp-text command...
  local name=$1 stamp
  stamp=$(printf '%s' "$2" | sha256sum | cut -c1-16)
  shift 2
  local dir=$cache/$name-$stamp
  if [[ ! -f $dir/.complete ]]; then
    echo "== building $name into $dir" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    local start=$SECONDS
    "$@" "$dir" >&2
    touch "$dir/.complete"
    echo "== $name built in $((SECONDS - start)) s" >&2
  fi
  echo "$dir"
}

compiler_version() {
  x86_64-w64-mingw32-g++-posix --version | head -n1
}

wx_stamp() {
  cat "$top/scripts/windows-wx.sh"
  compiler_version
  local package
  for package in wxwidgets3.2 libpng1.6; do
    apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -n1
  done
}

build_gtest() {  # prefix
  local work
  work=$(mktemp -d)
  cmake -S /usr/src/googletest -B "$work" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/windows/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$1" -Dgtest_disable_pthreads=OFF >"$work.log" 2>&1 &&
    cmake --build "$work" -j "$jobs" >>"$work.log" 2>&1 &&
    cmake --install "$work" >>"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
  rm -rf "$work" "$work.log"
}

gtest_stamp() {
  cat "$top/cmake/windows/mingw-w64.cmake"
  compiler_version
  dpkg-query -W -f='${Version}' googletest
  declare -f build_gtest
}

install_packages
enable_sources
wx=$(cached_build wx-msw "$(wx_stamp)" "$top/scripts/windows-wx.sh")
gtest=$(cached_build gtest-mingw "$(gtest_stamp)" build_gtest)

# Every wine program of the build and the tests shares one prefix, made once per build folder
# (the tests stop all of its programs, so two checkouts on one machine must not share it).
export WINEPREFIX=${WINEPREFIX:-$build/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "== making the wine prefix $WINEPREFIX"
  # wine makes the prefix itself, but not the folders above it (a fresh checkout has no build
  # folder yet).
  mkdir -p "$(dirname "$WINEPREFIX")"
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" wineboot --init >/dev/null 2>&1
  wineserver --wait
fi

cd "$top"
cmake --preset windows -DSCORNSMITH_WINDOWS_PREFIXES="$wx;$gtest" \
  -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows --target windows_packages

if [[ $action == test ]]; then
  echo "== Windows tests under wine"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
