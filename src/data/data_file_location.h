// Where the programs find the data file when the user names none: the current directory first,
// then the copy installed beside the program.
#pragma once

#include <filesystem>
#include <string>

#include "system/executable.h"

namespace scornsmith {

// The installed copy for executable, whether or not it exists.
std::filesystem::path InstalledDataFile(const std::filesystem::path& executable);

// The file to open: given when it is not empty; otherwise "insultdata.dat" when the current
// directory holds one; otherwise the installed copy beside executable when that exists;
// otherwise the bare name again, so that the failed open names the file the user expects. Names
// are as file_name.h holds them.
std::string LocateDataFile(const std::string& given, const std::filesystem::path& executable);
// The same for the running program.
std::string LocateDataFile(const std::string& given);

}  // namespace scornsmith
