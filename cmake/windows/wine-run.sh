#!/bin/sh
# Runs a Windows program under wine, quietly, in the build's own wine prefix
# ($WINEPREFIX, else ~/.cache/scornsmith/wine). Used by the build and by ctest.
: "${WINEPREFIX:=${XDG_CACHE_HOME:-$HOME/.cache}/scornsmith/wine}"
: "${WINEDEBUG:=-all}"
# No first-run offers of wine's .NET and HTML engines, no menu entries made on this machine.
: "${WINEDLLOVERRIDES:=mscoree,mshtml,winemenubuilder.exe=}"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
exec wine "$@"
