# shellcheck shell=bash
# The wine prefix of the Windows build, sourced by scripts/windows.sh.

# Every wine program of the build and the tests shares one prefix, $WINEPREFIX, made once per
# build folder (the tests stop all of its programs, so two checkouts on one machine must not
# share it). Wine makes it without the network: its .NET and HTML engines are not offered.
wine_prefix() {  # default-prefix
  export WINEPREFIX=${WINEPREFIX:-$1}
  export WINEDEBUG=${WINEDEBUG:--all}
  [[ -f $WINEPREFIX/system.reg ]] && return
  echo "== making the wine prefix $WINEPREFIX"
  # wine makes the prefix itself, but not the folders above it (a fresh checkout has no build
  # folder yet).
  mkdir -p "$(dirname "$WINEPREFIX")"
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" wineboot --init >/dev/null 2>&1
  wineserver --wait
}
