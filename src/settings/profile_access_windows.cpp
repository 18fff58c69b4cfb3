// On Windows the store uses the system's own profile functions (system/windows_profile.h).
#include "settings/profile_access.h"
#include "system/windows_profile.h"

namespace scornsmith {

// Forwards each read, write and failure query to its Windows counterpart and returns the result
// untouched, keeping no state and checking no argument, so null names and buffer sizes mean
// whatever that layer makes of them.
std::uint32_t ProfileGetString(const char* section, const char* key, const char* defaultValue,
                               char* buffer, std::uint32_t size, const char* fileName) {
  return WindowsProfileGetString(section, key, defaultValue, buffer, size, fileName);
}

bool ProfileWriteString(const char* section, const char* key, const char* value,
                        const char* fileName) {
  return WindowsProfileWriteString(section, key, value, fileName);
}

std::string ProfileReadFailure(const char* fileName) { return WindowsProfileReadFailure(fileName); }

// The name is dropped because the call beneath takes none, so passing a different file name cannot
// select a different failure.
std::string ProfileWriteFailure(const char* /*fileName*/) { return WindowsProfileWriteFailure(); }

}  // namespace scornsmith
