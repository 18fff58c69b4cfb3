#!/usr/bin/env bash
# Checks that each Windows program imports only DLLs that come with Windows itself, so that
# nothing needs to be shipped beside it: windows/imports_test.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
system='^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|oleacc|oleaut32|ole32|shell32|shlwapi|user32|uxtheme|version|winmm|winspool\.drv|rpcrt4|ws2_32|winhttp|uuid)(\.dll)?$'
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  [[ -n $imports ]] || { echo "$program: no imports found" >&2; status=1; }
  for dll in $imports; do
    [[ $dll =~ $system ]] || { echo "$program imports $dll, which Windows does not have" >&2; status=1; }
  done
done
exit $status
