#!/usr/bin/env bash
# Checks that each folder of src/ includes only what its layer may use:
#   include_layers_test.sh check SRC_DIR
#     system           its own headers and the standard library (and the system's C headers, and
#                      GIO's, which finds the desktop's handlers)
#     data, settings   the same, and system's headers
#     engine           its own, data's and system's
#     app              its own, engine's, data's, settings' and system's
#     cli              its own, app's, engine's, data's, settings' and system's (the desktop
#                      program's level)
#     web              its own, app's, engine's, data's, settings' and system's
#     ui               anything, and alone the toolkit's and other libraries' headers
#   The generated build settings (scornsmith/build_config.h) may be included anywhere.
#   include_layers_test.sh forbidden SRC_DIR WORK_DIR
#     adds one forbidden include at a time to a copy of SRC_DIR and expects check to refuse it.
set -euo pipefail

declare -A allowed=(
  [system]="system"
  [data]="data system"
  [settings]="settings system"
  [engine]="engine data system"
  [app]="app engine data settings system"
  [cli]="cli app engine data settings system"
  [web]="web app engine data settings system"
)

# Prints one line per forbidden include below src; the status says whether there was any.
check() {
  local src=$1 found=0 file folder spec kind name root
  while IFS= read -r file; do
    folder=${file#"$src"/}
    folder=${folder%%/*}
    [[ $folder == ui || $folder == config ]] && continue
    if [[ -z ${allowed[$folder]+set} ]]; then
      echo "$file: the folder $folder has no entry in the layer table"
      found=1
      continue
    fi
    while IFS= read -r spec; do
      kind=${spec:0:1}
      name=${spec:1:-1}
      if [[ $kind == '"' ]]; then
        root=${name%%/*}
        [[ $name == scornsmith/build_config.h ]] && continue
        [[ " ${allowed[$folder]} " == *" $root "* ]] && continue
        echo "$file: $folder may not include \"$name\""
        found=1
      elif [[ $folder == system && $name == gio/* ]]; then
        continue
      elif [[ $name == */* && $name != sys/* ]]; then
        echo "$file: $folder may not include <$name>, a library's header"
        found=1
      fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]+[>"]).*/\1/p' "$file")
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  return $found
}

# One forbidden include a line: the file it goes into, then the include.
forbidden_cases() {
  cat <<'CASES'
data/archive.cpp|#include "engine/random.h"
system/file_replace.h|#include "data/exceptions.h"
data/word_list.h|#include "settings/profile_keys.h"
settings/profile_settings.cpp|#include "data/code_page.h"
engine/random.cpp|#include "settings/profile_settings.h"
engine/insult_engine.cpp|#include "ui/platform.h"
cli/command.cpp|#include "ui/wx_text.h"
web/page_exports.cpp|#include "cli/command.h"
app/session.cpp|#include "ui/windows/main_dialog.h"
engine/insult_engine.cpp|#include "app/session.h"
settings/options.cpp|#include "app/texts.h"
data/code_page.cpp|#include <wx/string.h>
system/launch_posix.cpp|#include <gtk/gtk.h>
CASES
}

forbidden() {
  local src=$1 work=$2 failures=0 file include output
  while IFS='|' read -r file include; do
    rm -rf "$work"
    mkdir -p "$work"
    cp -r "$src" "$work/src"
    echo "$include" >>"$work/src/$file"
    if output=$(check "$work/src"); then
      echo "FAIL: $include in $file was let through"
      failures=$((failures + 1))
    elif [[ $output != *"$work/src/$file:"* ]]; then
      echo "FAIL: $include in $file was refused for the wrong file: $output"
      failures=$((failures + 1))
    fi
  done < <(forbidden_cases)
  rm -rf "$work"
  ((failures == 0)) && echo "every forbidden include was refused"
  return $((failures != 0))
}

case ${1:-} in
  check)
    check "${2:?src folder}" && echo "every include keeps to its layer"
    ;;
  forbidden)
    forbidden "${2:?src folder}" "${3:?work folder}"
    ;;
  *)
    echo "usage: $0 check SRC_DIR | forbidden SRC_DIR WORK_DIR" >&2
    exit 2
    ;;
esac
