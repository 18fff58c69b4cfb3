#!/usr/bin/env bash
# Installs the Windows installer silently under wine, runs the installed command-line tool from
# elsewhere (it finds the data file beside itself), installs again into the same folder and into
# another one (the earlier copy goes, with its entries), uninstalls silently, and checks after
# each step that exactly one copy, one Start-menu entry and one uninstall entry are there, and at
# the end that nothing is left: windows/installer_test.sh WINE-RUN INSTALLER
set -euo pipefail
wine_run=$1
installer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The second folder holds a letter outside ASCII, as a per-user install under C:\Users\José does.
second="$work/Zoë"
mkdir "$work/first" "$second" "$work/elsewhere"
drive_c=${WINEPREFIX:-$HOME/.cache/scornsmith/wine}/drive_c
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Scornsmith'

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

windows_path() {
  WINEDEBUG=-all "$wine_run" winepath.exe -w "$1" | tr -d '\r'
}

# /D= must come last and unquoted, as the installer reads it.
install_into() {
  "$wine_run" "$installer" /S "/D=$(windows_path "$1")"
  wineserver -w
}

uninstall_from() {
  "$wine_run" "$1/Uninstall.exe" /S
  wineserver -w
}

shortcuts() {
  find "$drive_c" -name 'Scornsmith.lnk' -path '*Start Menu*'
}

# The folders the uninstall entries (the machine's and the user's) name, one a line. An exported
# key is UTF-16 text, whatever the console's code page.
entries() {
  local root export="$work/entry.reg"
  for root in HKLM HKCU; do
    rm -f "$export"
    "$wine_run" reg.exe export "$root\\$key" "$(windows_path "$export")" /y >/dev/null 2>&1 || true
    [[ -f $export ]] || continue
    iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r' |
      sed -n 's/^"InstallLocation"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g'
  done
}

hex() {
  od -An -tx1 -v | tr -d ' \n'
}

# Whether file $1 holds text $2 in Windows-1252 or in UTF-16.
holds() {
  local bytes
  bytes=$(hex <"$1")
  [[ $bytes == *"$(printf '%s' "$2" | iconv -f UTF-8 -t CP1252 | hex)"* ]] ||
    [[ $bytes == *"$(printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | hex)"* ]]
}

# The one copy is in folder $1: its files, one shortcut, which starts its program, and one
# uninstall entry naming it.
expect_only() {
  local file folder list
  folder=$(windows_path "$1")
  for file in scornsmith.exe scornsmith-cli.exe insultdata.dat Scornsmith.html ReadMe.txt \
    Uninstall.exe; do
    [[ -f $1/$file ]] || fail "$file was not installed in $1"
  done
  list=$(shortcuts)
  [[ $(printf '%s' "$list" | grep -c .) -eq 1 ]] || fail "Start-menu entries: ${list:-none}"
  # A shortcut holds its target's path, as ANSI (Windows-1252) or as UTF-16 text.
  holds "$list" "$folder\\scornsmith.exe" || fail "the shortcut does not start $folder\\scornsmith.exe"
  list=$(entries)
  [[ $list == "$folder" ]] || fail "uninstall entries: ${list:-none}, not $folder"
}

expect_nothing_in() {
  local left
  left=$(find "$1" -mindepth 1 2>/dev/null || true)
  [[ -z $left ]] || fail "left in $1: $left"
}

# The tool installed in folder $1, started from elsewhere, finds the data file beside itself.
expect_tool_runs() {
  local out
  out=$(cd "$work/elsewhere" && "$wine_run" "$1/scornsmith-cli.exe" -s arabian --seed 1 -n 2)
  [[ $(printf '%s\n' "$out" | grep -c '^May ') -eq 2 ]] || fail "the tool in $1 printed: $out"
}

install_into "$work/first"
expect_only "$work/first"
expect_tool_runs "$work/first"

# Again into the same folder, then into another: the earlier copy makes way each time.
install_into "$work/first"
expect_only "$work/first"
install_into "$second"
expect_only "$second"
expect_nothing_in "$work/first"
expect_tool_runs "$second"

uninstall_from "$second"
expect_nothing_in "$second"
expect_nothing_in "$work/first"
[[ -z $(shortcuts) ]] || fail "the shortcut is still there: $(shortcuts)"
[[ -z $(entries) ]] || fail "an uninstall entry is still there: $(entries)"
echo "installed, reinstalled, moved and uninstalled cleanly"
