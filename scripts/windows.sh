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
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"
cache=${SCORNSMITH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/scornsmith}
build=$top/build-windows

# apt-get source needs deb-src entries, one beside each deb entry of the machine's own sources,
# with the same addresses and suites. They go into a source list, package lists and cache of the
# build's own, which APT_CONFIG points apt at here and in windows-wx.sh: the machine's apt
# configuration and state stay as they were, and no root is needed.
own_sources() {
  local apt=$build/apt file
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt/sources.list"
  done
  rm -f "$apt/sources.list.d"/*.sources
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # Each enabled stanza that offers binary packages, again for source packages.
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        binary = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/ && (" " substr($i, 7) " ") ~ /[ \t]deb[ \t]/) binary = 1
          if ($i ~ /^Enabled:[ \t]*no/) next
        }
        if (!binary) next
        for (i = 1; i <= NF; i++) print ($i ~ /^Types:/ ? "Types: deb-src" : $i)
        print ""
      }' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  if [[ ! -s $apt/sources.list ]] && ! grep -qs . "$apt/sources.list.d"/*.sources; then
    echo "$0: no Debian package sources found to derive source entries from" >&2
    exit 1
  fi
  printf '%s\n' "Dir::Etc::SourceList \"$apt/sources.list\";" \
    "Dir::Etc::SourceParts \"$apt/sources.list.d\";" "Dir::State::Lists \"$apt/lists\";" \
    "Dir::Cache \"$apt/cache\";" >"$apt/apt.conf"
  export APT_CONFIG=$apt/apt.conf
  apt-get update -q >&2
}

# A folder under the cache named by a stamp of what goes into it, built once. Two checkouts on
# one machine share the cache: the build runs under a lock on the folder's name, and a run that
# waited for the lock finds the folder complete. A prefix is written into what is built, so while
# the build runs the folder's name is a link to a temporary folder, which is renamed into place
# with its completion mark once the build is whole: an interrupted build never passes for a
# finished one, and the next run clears what it left.
cached_build() {  # name stamp-text command...
  local name=$1 stamp lock work
  stamp=$(printf '%s' "$2" | sha256sum | cut -c1-16)
  shift 2
  local dir=$cache/$name-$stamp
  mkdir -p "$cache"
  exec {lock}>"$cache/.$name-$stamp.lock"
  flock "$lock"
  if [[ ! -f $dir/.complete ]]; then
    echo "== building $name into $dir" >&2
    rm -rf "$dir" "$cache/.$name-$stamp".build.*
    work=$(mktemp -d "$cache/.$name-$stamp.build.XXXXXX")
    ln -s "$work" "$dir"
    local start=$SECONDS
    "$@" "$dir" >&2
    touch "$work/.complete"
    rm "$dir"
    mv -T "$work" "$dir"
    echo "== $name built in $((SECONDS - start)) s" >&2
  fi
  exec {lock}>&-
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

"$top/scripts/deps.sh" windows-packages.txt
own_sources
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
