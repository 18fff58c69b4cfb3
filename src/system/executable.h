// Where the running program lies, and where an installed program keeps its data from there.
#pragma once

#include <filesystem>

namespace scornsmith {

// The installed data's place relative to the directory of the executable: beside it on Windows,
// in the shared data directory elsewhere.
extern const char kInstalledDataFile[];

// The running program's own file; empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace scornsmith
