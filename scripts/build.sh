#!/usr/bin/env bash
# Configures and builds one preset: scripts/build.sh [default|asan|fuzz]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}
jobs=$(nproc 2>/dev/null || echo 2)
cd "$top"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
