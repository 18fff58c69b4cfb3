#!/usr/bin/env bash
# The window's whole-process benchmarks, each against ui_floor: start-up from exec to the first
# text painted, and a press of "&Again please!" through real X input at 500 insults and at
# 32,767 as a user gets them (a profile with num=32767: the range message, then that many).
# bench/ui/run.sh [BUILD_DIR] [startup|press500|press32767]...   (all three by default)
# PAIRS=N sets the number of counted rounds of each (default 30 for start-up, 10 for a press);
# EARLIER=PROGRAM adds another build of the program (one from before a change) as a third, C.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
parts=("$@")
((${#parts[@]})) || parts=(startup press500 press32767)
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "${parts[@]}"
fi
bin=$build/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The floor shows the same kind of text: insults of the style the window opens on.
texts() {
  "$bin/scornsmith-cli" -n "$1" -s arabian --seed 1 -d "$build/run/insultdata.dat" >"$scratch/first-$1"
  "$bin/scornsmith-cli" -n "$1" -s arabian --seed 2 -d "$build/run/insultdata.dat" >"$scratch/press-$1"
}
# The program keeps its profile in a directory of its own under XDG_CONFIG_HOME.
profile() {
  mkdir -p "$scratch/config-$1/scornsmith"
  printf '[settings]\nnum=%s\n' "$1" >"$scratch/config-$1/scornsmith/Scornsmith.ini"
}

earlier=()
[[ -z ${EARLIER:-} ]] || earlier=(--and "$(realpath "$EARLIER")")
cd "$build/run"
for part in "${parts[@]}"; do
  case $part in
    startup)
      mkdir -p "$scratch/config-1"
      XDG_CONFIG_HOME=$scratch/config-1 "$bin/ui_startup_bench" --pairs "${PAIRS:-30}" \
        --warmup 2 --preload "$bin/first_paint.so" "$bin/scornsmith" --vs "$bin/ui_floor" \
        "${earlier[@]}"
      ;;
    press500 | press32767)
      count=${part#press}
      texts "$count"
      profile "$count"
      messages=()
      ((count <= 500)) || messages=(--message)
      XDG_CONFIG_HOME=$scratch/config-$count "$bin/ui_press_bench" --pairs "${PAIRS:-10}" \
        --warmup 1 --messages "${#messages[@]}" "$bin/scornsmith" --vs "$bin/ui_floor" \
        "${messages[@]}" --first "$scratch/first-$count" --press "$scratch/press-$count" \
        "${earlier[@]}"
      ;;
    *)
      echo "run.sh: unknown part $part (startup, press500, press32767)" >&2
      exit 2
      ;;
  esac
done
