#!/usr/bin/env bash
# Installs what is missing, builds, and starts Scornsmith in the build's run directory, which holds
# insultdata.dat and the documentation. "scripts/run.sh cli ARGS..." runs the command-line tool.
# What installing and building print goes to standard error, so that the program's own output
# can be piped.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh" >&2
"$top/scripts/build.sh" default >&2
cd "$top/build/run"
if [[ "${1:-}" == "cli" ]]; then
  shift
  exec "$top/build/bin/scornsmith-cli" "$@"
fi
if [[ -x "$top/build/bin/scornsmith" ]]; then
  exec "$top/build/bin/scornsmith" "$@"
fi
exec "$top/build/bin/scornsmith-cli" "$@"
