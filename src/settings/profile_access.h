// The two profile functions the settings store calls: the system's own on Windows
// (profile_access_windows.cpp), ours (profile_functions.h, profile_access_own.cpp) everywhere
// else.
#pragma once

#include <cstdint>
#include <string>

namespace scornsmith {

std::uint32_t ProfileGetString(const char* section, const char* key, const char* defaultValue,
                               char* buffer, std::uint32_t size, const char* fileName);

bool ProfileWriteString(const char* section, const char* key, const char* value,
                        const char* fileName);

// Why the last ProfileGetString on this thread for fileName gave the default for a file that is
// there but cannot be read (a directory, a pipe, a file this user may not read, a symbolic link
// not followed), as one line for a person: the file by its whole path and the cause; empty
// when the file was read or is missing.
std::string ProfileReadFailure(const char* fileName);

// Why the last ProfileWriteString on this thread that returned false failed, as one line for a
// person: the file (or folder) by its whole path, and the cause in words.
std::string ProfileWriteFailure(const char* fileName);

}  // namespace scornsmith
