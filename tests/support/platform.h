// What the tests need to know of the system they run on.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The variable naming the folder under which the program keeps its profile file: its own
// folder "scornsmith" goes inside it (Windows does not tell case apart).
#ifdef _WIN32
inline constexpr char kConfigurationVariable[] = "APPDATA";
#else
inline constexpr char kConfigurationVariable[] = "XDG_CONFIG_HOME";
#endif

// Sets or, with no value, removes an environment variable of this process and the programs it
// starts.
inline void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");
#else
  value ? setenv(name, value, 1) : unsetenv(name);
#endif
}
inline void SetEnvironment(const char* name, const std::string& value) {
  SetEnvironment(name, value.c_str());
}
// The same with a folder, whatever letters its name holds (the C runtime's narrow variables
// would pass it through the ANSI code page on Windows).
inline void SetEnvironment(const char* name, const std::filesystem::path& folder) {
#ifdef _WIN32
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  _wputenv_s(wideName.c_str(), folder.c_str());
#else
  setenv(name, folder.c_str(), 1);
#endif
}

}  // namespace scornsmith::testing
