// Systems without Win32 use our own profile functions, after moving a profile file left where
// earlier versions kept it.
#include "settings/profile_access.h"
#include "settings/profile_functions.h"
#include "settings/profile_migration.h"

namespace scornsmith {

std::uint32_t ProfileGetString(const char* section, const char* key, const char* defaultValue,
                               char* buffer, std::uint32_t size, const char* fileName) {
  if (fileName && *fileName) MoveFormerProfile(ResolveProfilePath(fileName));
  return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, fileName);
}

bool ProfileWriteString(const char* section, const char* key, const char* value,
                        const char* fileName) {
  if (fileName && *fileName) MoveFormerProfile(ResolveProfilePath(fileName));
  return WritePrivateProfileStringA(section, key, value, fileName);
}

std::string ProfileWriteFailure(const char* /*fileName*/) { return LastProfileWriteFailure(); }

}  // namespace scornsmith
