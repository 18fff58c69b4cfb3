// Finding the data file: the current directory, then the installed tree of the executable.
#include "data/data_file_location.h"

#include <system_error>

#include "data/insult_data.h"
#include "system/file_name.h"

namespace scornsmith {

namespace fs = std::filesystem;

// Candidates are tried in a fixed order and the first that fits is returned as a name; nothing is
// opened here. The installed path is tidied purely as text, without consulting the disk.
fs::path InstalledDataFile(const fs::path& executable) {
  return (executable.parent_path() / kInstalledDataFile).lexically_normal();
}

std::string LocateDataFile(const std::string& given, const fs::path& executable) {
  if (!given.empty()) return given;
  // With an error code passed, a failed check counts as "not there" instead of throwing.
  std::error_code error;
  if (fs::is_regular_file(kDefaultDataFileName, error)) return kDefaultDataFileName;
  if (!executable.empty()) {
    const fs::path installed = InstalledDataFile(executable);
    if (fs::is_regular_file(installed, error)) return NameOf(installed);
  }
  return kDefaultDataFileName;
}

std::string LocateDataFile(const std::string& given) {
  return LocateDataFile(given, ExecutablePath());
}

}  // namespace scornsmith
