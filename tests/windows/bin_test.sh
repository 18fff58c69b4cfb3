#!/usr/bin/env bash
# The build's bin folder holds what a user runs and nothing else, as the packages ship it: exactly
# FILE..., and its command-line tool, started from elsewhere, finds the data file beside itself.
#   windows/bin_test.sh WINE-RUN BIN-DIR FILE...
set -euo pipefail
wine_run=$1
bin=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

held=$(find "$bin" -mindepth 1 -printf '%P\n' | sort)
shipped=$(printf '%s\n' "$@" | sort)
[[ $held == "$shipped" ]] ||
  fail "$bin holds other files than the packages: $(diff <(echo "$shipped") <(echo "$held") | grep '^[<>]' | tr '\n' ' ')"

out=$(cd "$work" && "$wine_run" "$bin/scornsmith-cli.exe" -s arabian --seed 1 -n 2) ||
  fail "the tool in $bin failed from elsewhere"
[[ $(printf '%s\n' "$out" | grep -c '^May ') -eq 2 ]] || fail "the tool in $bin printed: $out"
exit $status
