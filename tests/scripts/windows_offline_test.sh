#!/usr/bin/env bash
# scripts/windows.sh with no network at all, in a network namespace of its own (unshare -n), after
# a first run filled the cache: in a second checkout it builds from the cache alone (the programs,
# and the data file packed under wine in the checkout's new wine prefix) and builds nothing into
# the cache; with an empty cache it stops, saying why, and leaves no folder there.
# tests/scripts/windows_offline_test.sh [WORK-FOLDER]   (default build-offline)
set -euo pipefail
shopt -s inherit_errexit
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(realpath -m "${1:-$top/build-offline}")
cache=${SCORNSMITH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/scornsmith}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Without root, a user namespace of its own lets unshare make the network namespace.
offline() {
  if ((EUID == 0)); then unshare -n -- "$@"; else unshare -rn -- "$@"; fi
}
# The namespace has only its loopback device, down.
devices=$(offline awk -F: 'NR > 2 { gsub(/ /, "", $1); print $1 }' /proc/net/dev)
[[ $devices == lo ]] || { echo "FAIL: the namespace has network devices: $devices" >&2; exit 1; }

# The second checkout: the tracked files as they stand in this one.
checkout=$work/checkout
rm -rf "$work"
mkdir -p "$checkout"
git -C "$top" ls-files -z | tar -C "$top" --null -T - --ignore-failed-read -cf - 2>/dev/null |
  tar -C "$checkout" -xf -

echo "== a second checkout, offline, over the filled cache $cache"
start=$SECONDS
if ! offline env SCORNSMITH_CACHE="$cache" "$checkout/scripts/windows.sh" build insultdata \
  >"$work/filled.log" 2>&1; then
  tail -n 30 "$work/filled.log" >&2
  fail "the build over the filled cache failed offline"
fi
echo "   took $((SECONDS - start)) s"
for file in scornsmith-cli.exe insultdata.dat; do
  [[ -s $checkout/build-windows/bin/$file ]] || fail "build-windows/bin has no $file"
done
# Offline a build of wxWidgets fails by itself; GoogleTest's needs no network, so only the log
# tells (and the cache is shared with other checkouts, which may build into it meanwhile).
! grep -n "== building" "$work/filled.log" || fail "something was built into the cache"

echo "== the same checkout, offline, over an empty cache"
empty=$work/empty-cache
if offline env SCORNSMITH_CACHE="$empty" "$checkout/scripts/windows.sh" build insultdata \
  >"$work/empty.log" 2>&1; then
  fail "the build over an empty cache passed offline"
fi
grep -q "could not be fetched" "$work/empty.log" ||
  { tail -n 20 "$work/empty.log" >&2; fail "the failure does not say that the sources could not be fetched"; }
left=$(find "$empty" -mindepth 1 ! -name '.*.lock' -printf '%f ')
[[ -z $left ]] || fail "the failed build left in the cache: $left"

((failures == 0)) || exit 1
rm -rf "$work"
echo "windows offline: all cases passed"
