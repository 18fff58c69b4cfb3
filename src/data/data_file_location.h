// Where the programs find the data file when the user names none: the current directory first,
// then the copy installed beside the program.
#pragma once

#include <filesystem>
#include <string>

namespace scornsmith {

// The data file's place in an installed tree, relative to the directory of the executable:
// beside it on Windows, in the shared data directory elsewhere.
extern const char kInstalledDataFile[];

// The installed copy for executable, whether or not it exists.
std::filesystem::path InstalledDataFile(const std::filesystem::path& executable);

// The file to open: given when it is not empty; otherwise "insultdata.dat" when the current
// directory holds one; otherwise the installed copy beside executable when that exists;
// otherwise the bare name again, so that the failed open names the file the user expects. Names
// are as file_name.h holds them.
std::string LocateDataFile(const std::string& given, const std::filesystem::path& executable);
// The same for the running program.
std::string LocateDataFile(const std::string& given);

// The running program's own file; empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace scornsmith
