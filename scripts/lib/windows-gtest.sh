# shellcheck shell=bash
# GoogleTest cross-built for Windows from the machine's own googletest sources, sourced by
# scripts/windows.sh (which names $top and $jobs).

# Everything the build depends on, all of it known on this machine.
gtest_stamp() {
  cat "$top/cmake/windows/mingw-w64.cmake"
  mingw_compiler_version
  dpkg-query -W -f='${Version}' googletest
  declare -f build_gtest
}

# Built in a folder inside the prefix, which goes with it when the build is cut short.
build_gtest() {  # prefix
  local work=$1/.build
  cmake -S /usr/src/googletest -B "$work" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/windows/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$1" -Dgtest_disable_pthreads=OFF >"$work.log" 2>&1 &&
    cmake --build "$work" -j "$jobs" >>"$work.log" 2>&1 &&
    cmake --install "$work" >>"$work.log" 2>&1 || {
    cat "$work.log" >&2
    return 1
  }
  rm -rf "$work" "$work.log"
}

mingw_compiler_version() {
  x86_64-w64-mingw32-g++-posix --version | head -n1
}
