#!/usr/bin/env bash
# Configures and builds one preset, with any further cache settings for the configure step:
# scripts/build.sh [default|asan|fuzz|package] [-DNAME=VALUE...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}
(($#)) && shift
# shellcheck source=scripts/jobs.sh
. "$top/scripts/jobs.sh"
cd "$top"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
