#!/usr/bin/env bash
# The command line's rate for 32,767 insults written to /dev/null, next to cat writing the same
# bytes: bench/engine/cli_rate.sh [BUILD_DIR] [RUNS]. The data file is the build's own.
set -euo pipefail
build=${1:-build}
runs=${2:-20}
cli="$build/bin/scornsmith-cli"
data="$build/run/insultdata.dat"
count=32767
bytes=$(mktemp)
trap 'rm -f "$bytes"' EXIT
"$cli" -n "$count" --seed 1 -d "$data" >"$bytes"

# Median wall seconds of one run of the command, over $runs runs.
median_seconds() {
  local times=()
  for ((i = 0; i < runs; ++i)); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.6f", e - s}')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

generate=$(median_seconds "$cli" -n "$count" --seed 1 -d "$data")
copy=$(median_seconds cat "$bytes")
echo "output: $(wc -c <"$bytes") bytes, $count insults; median of $runs runs each"
awk -v g="$generate" -v c="$copy" -v n="$count" 'BEGIN {
  printf "scornsmith-cli -n %d >/dev/null: %.4f s, %.0f insults/s\n", n, g, n / g
  printf "cat of the same bytes >/dev/null: %.4f s, %.0f insults/s\n", c, n / c
  printf "ratio generate / cat: %.2f\n", g / c
}'
