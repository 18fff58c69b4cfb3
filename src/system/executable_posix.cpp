// The running program's place on Linux, and where its installed data file lies from there.
#include <system_error>

#include "system/executable.h"

namespace scornsmith {

const char kInstalledDataFile[] = "../share/scornsmith/insultdata.dat";

std::filesystem::path ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return path;
}

}  // namespace scornsmith
