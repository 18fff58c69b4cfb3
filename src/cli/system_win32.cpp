// The tool's system calls on Windows.
#include <windows.h>
// <shellapi.h> needs the types of <windows.h>.
#include <shellapi.h>
// The C runtime's descriptors and its delete-on-close flag.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/system.h"
#include "data/file_name.h"

namespace scornsmith::cli {
namespace {

std::wstring TemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) throw CommandError("no temporary folder");
  return std::wstring(buffer, length);
}

std::string SystemMessage(const std::string& what) {
  return what + ": Windows error " + std::to_string(GetLastError());
}

}  // namespace

// Names go out as UTF-8 (data/file_name.h), so that a folder such as C:\Users\José\AppData
// reaches the data file's reader whatever the system's ANSI code page.
TemporaryFile OpenTemporaryFile() {
  const std::wstring folder = TemporaryFolder();
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"scs", 0, name) == 0) {
    throw CommandError(SystemMessage(NameOf(folder)));
  }
  // Shared for reading (and deletion) so the data file can be opened again by its name.
  const int fd =
      _wsopen(name, _O_RDWR | _O_BINARY | _O_TEMPORARY, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    DeleteFileW(name);
    throw CommandError(SystemMessage(NameOf(name)));
  }
  return {fd, NameOf(name), NameOf(folder)};
}

std::string MakeTemporaryDirectory() {
  static std::mt19937_64 random(SystemSeed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path dir = base / ("scornsmith-" + std::to_string(random()));
    std::error_code error;
    if (std::filesystem::create_directory(dir, error)) return NameOf(dir);
  }
  throw CommandError(NameOf(base) + ": no temporary directory could be made");
}

std::vector<std::string> CommandLineArguments(int, char**) {
  // The C runtime's argv holds the ANSI code page's rendering, which loses letters outside it.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) throw CommandError(SystemMessage("the command line"));
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(NameOf(std::filesystem::path(wide[i])));
  LocalFree(wide);
  return args;
}

std::uint32_t SystemSeed() { return std::random_device()(); }

std::string StandardOutputFile() { return {}; }

bool IsStandardStreamFile(int /*fd*/, const std::string& /*path*/) { return false; }

}  // namespace scornsmith::cli
