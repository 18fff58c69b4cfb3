// On Windows the store uses the system's profile functions, which find a bare name in the
// Windows directory.
#ifdef _WIN32

#include <windows.h>

#include "settings/profile_access.h"

namespace scornsmith {

std::uint32_t ProfileGetString(const char* section, const char* key, const char* defaultValue,
                               char* buffer, std::uint32_t size, const char* fileName) {
  return ::GetPrivateProfileStringA(section, key, defaultValue, buffer, size, fileName);
}

bool ProfileWriteString(const char* section, const char* key, const char* value,
                        const char* fileName) {
  return ::WritePrivateProfileStringA(section, key, value, fileName) != FALSE;
}

std::string ProfileWriteFailure(const char* fileName) {
  return std::string(fileName) + ": system error " + std::to_string(::GetLastError());
}

}  // namespace scornsmith

#endif  // _WIN32
