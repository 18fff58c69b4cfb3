#!/usr/bin/env bash
# Editing a dialog template must reach the program at the next build, without running CMake
# again by hand: template_rebuild_test.sh SOURCE_DIR WORK_DIR CXX_COMPILER
# Builds the desktop program in a copy of the source tree, edits a template there, builds again
# and looks for the edit in the program.
set -euo pipefail

source=${1:?source folder}
work=${2:?work folder}
compiler=${3:?C++ compiler}

rm -rf "$work"
mkdir -p "$work/source"
# The tree as committed, without any build folders in it.
tar -C "$source" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$work/source" -xf -

cmake -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="$compiler" -DSCORNSMITH_BUILD_BENCH=OFF >"$work/configure.log"
cmake --build "$work/build" --target scornsmith -j 4 >"$work/build-1.log"

marker="edited-template-$$-$RANDOM"
printf '# %s\n' "$marker" >>"$work/source/res/templates/main_dialog.tmpl"
cmake --build "$work/build" --target scornsmith -j 4 >"$work/build-2.log"

program=$work/build/bin/scornsmith
if ! grep -qa "$marker" "$program"; then
  echo "FAIL: the edited template did not reach $program" >&2
  exit 1
fi
echo "the edited template was embedded at the next build"
rm -rf "$work"
