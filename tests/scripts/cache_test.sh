#!/usr/bin/env bash
# The Windows build's shared cache: a build that fails or is interrupted leaves no folder behind,
# what one killed outright left is cleared by the next run, and two runs at once build once.
# scripts/cache_test.sh CACHE-LIBRARY (scripts/lib/windows-cache.sh)
set -euo pipefail
shopt -s inherit_errexit
library=$1
# shellcheck source=scripts/lib/windows-cache.sh
. "$library"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# What the cache holds besides its lock files.
contents() { find "$cache" -mindepth 1 -maxdepth 1 ! -name '.*.lock' -printf '%f ' | sort; }
# Waits up to five seconds for the file pattern $1 to match (or, with "!", to match nothing).
await() {
  local _
  for _ in $(seq 50); do
    if [[ $1 == ! ]]; then
      compgen -G "$2" >/dev/null || return 0
    else
      compgen -G "$1" >/dev/null && return 0
    fi
    sleep 0.1
  done
  return 1
}

# A failing build.
if cached_build demo failing false >/dev/null 2>&1; then fail "a failing build passed"; fi
[[ -z $(contents) ]] || fail "a failed build left: $(contents)"

# A build interrupted while it runs, by each signal that ends a run: Ctrl+C, a kill, a closed
# terminal. Job control puts the run in a process group of its own, as a terminal's would be, and
# leaves it able to take SIGINT.
set -m
started="$cache/.demo-*.build.*/started"
for signal in INT TERM HUP; do
  (cached_build demo "interrupted $signal" bash -c 'touch "$1/started"; sleep 60' _ \
    >/dev/null 2>&1) &
  run=$!
  await "$started" || fail "the $signal build never started"
  kill -"$signal" -- -"$run"
  wait "$run" 2>/dev/null && fail "a build stopped by $signal passed"
  # The run's shell may end before the build's own cleanup does.
  await ! "$cache/[!.]*" && await ! "$cache/.demo-*.build.*" ||
    fail "a build stopped by $signal left: $(contents)"
  rm -rf "${cache:?}"/* "$cache"/.demo-*.build.*
done

# A build killed outright leaves its half; the next run clears it and builds whole.
(cached_build demo killed bash -c 'touch "$1/started"; sleep 60' _ >/dev/null 2>&1) &
run=$!
await "$started" || fail "the build to kill never started"
kill -KILL -- -"$run"
wait "$run" 2>/dev/null || true
[[ -n $(contents) ]] || fail "a killed build left nothing, so the next run clears nothing"
dir=$(cached_build demo killed bash -c 'touch "$1/whole"' _ 2>/dev/null)
[[ -f $dir/whole && -f $dir/.complete && ! -L $dir ]] || fail "the run after a kill did not build whole"
[[ $(contents) == "$(basename "$dir") " ]] || fail "the run after a kill left: $(contents)"
set +m

# Two runs at once: one builds, the other waits and takes its folder.
count=$cache/builds
for run in first second; do
  cached_build demo shared bash -c 'echo >>"$1"; sleep 1; touch "$2/whole"' _ "$count" \
    >"$cache/$run" 2>/dev/null &
done
wait
[[ $(wc -l <"$count") -eq 1 ]] || fail "two runs at once built $(wc -l <"$count") times"
[[ -s $cache/first && $(<"$cache/first") == "$(<"$cache/second")" ]] ||
  fail "two runs at once gave '$(<"$cache/first")' and '$(<"$cache/second")'"
[[ -f $(<"$cache/first")/whole ]] || fail "the shared build is not whole"

((failures == 0)) || exit 1
echo "cache: all cases passed"
