#!/usr/bin/env bash
# Runs a command with a display of its own (wine's windows need one): with_display.sh COMMAND...
set -euo pipefail
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
trap 'exit 1' INT TERM HUP
read -r -t 10 number <&"$displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
