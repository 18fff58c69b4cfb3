# shellcheck shell=bash
# The Windows build itself, sourced by scripts/windows.sh (which names $build and $jobs, and runs
# it in the source folder).

# Configures build-windows over the cached wxWidgets and GoogleTest, then builds the named
# targets, or with none everything, the installer and the zip.
windows_build() {  # wx-prefix gtest-prefix [target...]
  local wx=$1 gtest=$2
  shift 2
  cmake --preset windows -DSCORNSMITH_WINDOWS_PREFIXES="$wx;$gtest" \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" >/dev/null
  if (($#)); then
    cmake --build "$build" -j "$jobs" --target "$@"
  else
    cmake --build "$build" -j "$jobs"
    cmake --build "$build" --target windows_packages
  fi
}
