#!/usr/bin/env bash
# The window's whole-process benchmarks for the Windows build, under wine, by the method of
# run.sh: start-up (ui_map_bench: exec to the first drawing in the window) and a press of
# "&Again please!" at 500 and 32,767 insults (ui_press_bench, which wine's windows answer), each
# against ui_floor built for Windows the way scornsmith.exe is (the same compiler, wxWidgets,
# static linking and manifest). The drivers come from the Linux build; wine runs in a prefix of
# its own, with one wine server kept running for both programs.
# bench/ui/wine.sh [LINUX_BUILD] [WINDOWS_BUILD] [startup|press500|press32767]...
# PAIRS=N sets the number of counted rounds; EARLIER=PROGRAM.exe adds another build of the
# program (one from before a change) as a third, C.
set -euo pipefail
linux=$(cd "${1:-build}" && pwd)
windows=$(cd "${2:-build-windows}" && pwd)
shift 2 || shift $#
parts=("$@")
((${#parts[@]})) || parts=(startup press500 press32767)
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$linux" "$windows" "${parts[@]}"
fi
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

wxconfig=$(sed -n 's/^wxWidgets_CONFIG_EXECUTABLE:[A-Z]*=//p' "$windows/CMakeCache.txt")
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cat >"$scratch/floor.rc" <<RC
1 RT_MANIFEST "$windows/res/windows/scornsmith.manifest"
#define wxUSE_NO_MANIFEST 1
#include "wx/msw/wx.rc"
RC
# shellcheck disable=SC2046 # wx-config gives several words
x86_64-w64-mingw32-windres $("$wxconfig" --cppflags core,base | tr ' ' '\n' | grep -E '^-[ID]') \
  "$scratch/floor.rc" -O coff -o "$scratch/floor.o"
# shellcheck disable=SC2046
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 $("$wxconfig" --cxxflags core,base) \
  "$top/bench/ui/floor_dialog.cpp" "$scratch/floor.o" -o "$scratch/ui_floor.exe" \
  $("$wxconfig" --libs core,base) -static -static-libgcc -static-libstdc++ -s -mwindows

wineboot --init >/dev/null 2>&1
wineserver -w
wineserver -p
profile=$WINEPREFIX/drive_c/users/${USER:-}/AppData/Roaming/Scornsmith
[[ -n ${USER:-} ]] || profile=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Scornsmith
mkdir -p "$profile"
earlier=()
[[ -z ${EARLIER:-} ]] || earlier=(--and wine "$(realpath "$EARLIER")")
cd "$windows/run"
program=$windows/bin/scornsmith.exe
for part in "${parts[@]}"; do
  case $part in
    startup)
      printf '[settings]\r\nnum=1\r\n' >"$profile/Scornsmith.ini"
      "$linux/bin/ui_map_bench" --pairs "${PAIRS:-20}" --warmup 2 wine "$program" \
        --vs wine "$scratch/ui_floor.exe" "${earlier[@]}"
      ;;
    press500 | press32767)
      count=${part#press}
      for seed in 1 2; do
        "$linux/bin/scornsmith-cli" -n "$count" -s arabian --seed $seed -d insultdata.dat \
          >"$scratch/text-$seed"
      done
      printf '[settings]\r\nnum=%s\r\n' "$count" >"$profile/Scornsmith.ini"
      messages=()
      ((count <= 500)) || messages=(--message)
      "$linux/bin/ui_press_bench" --pairs "${PAIRS:-5}" --warmup 1 --messages "${#messages[@]}" \
        wine "$program" --vs wine "$scratch/ui_floor.exe" "${messages[@]}" \
        --first "$(winepath -w "$scratch/text-1")" --press "$(winepath -w "$scratch/text-2")" \
        "${earlier[@]}"
      ;;
    *)
      echo "wine.sh: unknown part $part (startup, press500, press32767)" >&2
      exit 2
      ;;
  esac
done
