// The system's profile functions on Windows, with names, keys and values in the program's code
// page (Windows-1252) and a bare file name placed in the user's application data folder,
// %APPDATA%\Scornsmith, where a standard user may write.
#pragma once

#include <cstdint>
#include <string>

namespace scornsmith {

// GetPrivateProfileString and WritePrivateProfileString on the file fileName stands for; the
// write creates the program's folder first.
std::uint32_t WindowsProfileGetString(const char* section, const char* key,
                                      const char* defaultValue, char* buffer, std::uint32_t size,
                                      const char* fileName);
bool WindowsProfileWriteString(const char* section, const char* key, const char* value,
                               const char* fileName);

// The file (UTF-8 path) that the two functions above use for fileName.
std::string WindowsProfilePath(const char* fileName);

// Why the file fileName stands for cannot be read, when it is there (a folder, a file this user
// may not read, one another program holds shut), as one line for a person: the file by its
// whole path and the cause in words; empty when it can be read or is missing. The system's
// profile functions read such a file as missing, without a word.
std::string WindowsProfileReadFailure(const char* fileName);

// Why the last WindowsProfileWriteString on this thread that returned false failed, as one line
// for a person: the file (or folder) by its whole path, and the cause in words.
std::string WindowsProfileWriteFailure();

}  // namespace scornsmith
