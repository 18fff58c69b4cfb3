#!/usr/bin/env bash
# Installs the Windows installer silently under wine into a new folder, runs the installed
# command-line tool from elsewhere (it finds the data file beside itself), uninstalls silently,
# and checks that nothing is left: windows/installer_test.sh WINE-RUN INSTALLER
set -euo pipefail
wine_run=$1
installer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/inst" "$work/elsewhere"
dir=$(WINEDEBUG=-all "$wine_run" winepath.exe -w "$work/inst" | tr -d '\r')
drive_c=${WINEPREFIX:-$HOME/.cache/scornsmith/wine}/drive_c

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# /D= must come last and unquoted, as the installer reads it.
"$wine_run" "$installer" /S "/D=$dir"
wineserver -w
for file in scornsmith.exe scornsmith-cli.exe insultdata.dat Scornsmith.html ReadMe.txt \
  Uninstall.exe; do
  [[ -f $work/inst/$file ]] || fail "$file was not installed"
done
shortcut=$(find "$drive_c" -name 'Scornsmith.lnk' -path '*Start Menu*' | head -n1)
[[ -n $shortcut ]] || fail "no Start-menu shortcut"

out=$(cd "$work/elsewhere" && "$wine_run" "$work/inst/scornsmith-cli.exe" -s arabian --seed 1 -n 2)
[[ $(printf '%s\n' "$out" | grep -c '^May ') -eq 2 ]] || fail "installed tool printed: $out"

"$wine_run" "$work/inst/Uninstall.exe" /S
wineserver -w
left=$(find "$work/inst" -mindepth 1 2>/dev/null || true)
[[ -z $left ]] || fail "left after uninstalling: $left"
[[ ! -e $shortcut ]] || fail "the shortcut is still there"
echo "installed, ran and uninstalled cleanly"
