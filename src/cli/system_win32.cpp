// The tool's system calls on Windows.
#include <windows.h>
// The C runtime's descriptors and its delete-on-close flag.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "cli/command.h"
#include "cli/system.h"

namespace scornsmith::cli {
namespace {

std::string TemporaryFolder() {
  char buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof buffer, buffer);
  if (length == 0 || length > sizeof buffer) throw CommandError("no temporary folder");
  return std::string(buffer, length);
}

std::string SystemMessage(const std::string& what) {
  return what + ": Windows error " + std::to_string(GetLastError());
}

}  // namespace

TemporaryFile OpenTemporaryFile() {
  const std::string folder = TemporaryFolder();
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.c_str(), "scs", 0, name) == 0) {
    throw CommandError(SystemMessage(folder));
  }
  // Shared for reading (and deletion) so the data file can be opened again by its name.
  const int fd = _sopen(name, _O_RDWR | _O_BINARY | _O_TEMPORARY, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    DeleteFileA(name);
    throw CommandError(SystemMessage(name));
  }
  return {fd, name};
}

std::string MakeTemporaryDirectory() {
  static std::mt19937_64 random(SystemSeed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path dir = base / ("scornsmith-" + std::to_string(random()));
    std::error_code error;
    if (std::filesystem::create_directory(dir, error)) return dir.string();
  }
  throw CommandError(base.string() + ": no temporary directory could be made");
}

std::uint32_t SystemSeed() { return std::random_device()(); }

std::string StandardOutputFile() { return {}; }

bool IsStandardStreamFile(int /*fd*/, const std::string& /*path*/) { return false; }

}  // namespace scornsmith::cli
