// A process's arguments and randomness on Windows.
#include <windows.h>
// <shellapi.h> needs the types of <windows.h>.
#include <shellapi.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "system/file_name.h"
#include "system/process.h"

namespace scornsmith {

std::vector<std::string> CommandLineArguments(int, char**) {
  // The C runtime's argv holds the ANSI code page's rendering, which loses letters outside it.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    throw std::runtime_error("the command line: Windows error " + std::to_string(GetLastError()));
  }
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(NameOf(std::filesystem::path(wide[i])));
  LocalFree(wide);
  return args;
}

std::uint32_t SystemSeed() { return std::random_device()(); }

}  // namespace scornsmith
