// What the tests need to know of the system they run on.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include "data/exceptions.h"

namespace scornsmith::testing {

// Opening a file in a directory that does not exist: Windows says the path is not found.
#ifdef _WIN32
inline constexpr int kMissingDirectoryCause = FileException::badPath;
inline constexpr char kMissingDirectoryText[] = "contains an invalid path.";
#else
inline constexpr int kMissingDirectoryCause = FileException::fileNotFound;
inline constexpr char kMissingDirectoryText[] = "was not found.";
#endif

// Whether this Windows program runs under wine, whose answers differ from Windows' in places.
inline bool RunningUnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace scornsmith::testing
