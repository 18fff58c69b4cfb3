# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads). Programs built here
# run on this machine through wine, which lets the build run its own tools and ctest its tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
# Libraries built for Windows elsewhere (scripts/windows.sh passes wxWidgets' and GoogleTest's
# prefixes) are searched as well as the cross compiler's own tree.
set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} ${SCORNSMITH_WINDOWS_PREFIXES})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SCORNSMITH_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No min and max macros from <windows.h>.
set(CMAKE_CXX_FLAGS_INIT "-DNOMINMAX")

# Statically linked: the executables import only Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
# What is shipped carries no symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
