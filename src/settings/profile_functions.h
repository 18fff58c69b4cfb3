// Our own profile-file functions for systems without Win32, with the behaviour of
// GetPrivateProfileStringA and WritePrivateProfileStringA, and atomic, locked writes.
#pragma once

#include <cstdint>
#include <string>

#include "system/config_folder.h"

namespace scornsmith {

// Copies the value of key in section into buffer (size bytes, always NUL-terminated when size
// is not 0), or the default when the file, section or key is missing; returns the characters
// copied. A value longer than size - 1 is cut. A null key lists the section's keys, a null section
// the section names, each followed by a NUL and the list by another.
std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, std::uint32_t size,
                                       const char* fileName);

// Sets key in section to value, creating the file and section as needed; a null value removes
// the key, a null key the whole section. False, with the file as it was, when the write is
// refused (a line break in a name or value, see ProfileWriteAllowed) or the file system refuses it.
bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);

// Why the last WritePrivateProfileStringA on this thread that returned false failed, for a
// person: the file (or directory) and the cause. Empty after a write that succeeded.
std::string LastProfileWriteFailure();

// Why the last GetPrivateProfileStringA on this thread gave the default for a file that is
// there (a directory, a pipe, a file this user may not read, a symbolic link not followed): the
// file and the cause; empty otherwise.
std::string LastProfileReadFailure();

}  // namespace scornsmith
