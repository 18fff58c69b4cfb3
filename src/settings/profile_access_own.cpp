// Systems without Win32 use our own profile functions, after moving a profile file left where
// earlier versions kept it.
#include <cstdio>
#include <mutex>
#include <set>

#include "settings/profile_access.h"
#include "settings/profile_functions.h"
#include "system/profile_migration.h"

namespace scornsmith {
namespace {

// Tells a user who started the program from a terminal, once for each text.
void SayOnce(const std::string& text) {
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::lock_guard<std::mutex> hold(mutex);
  if (said.insert(text).second) std::fprintf(stderr, "Scornsmith: %s\n", text.c_str());
}

// The name to give the profile functions for fileName: itself, or the file of an earlier
// version where it lies when it could not be moved to the place of fileName.
std::string FileInUse(const char* fileName) {
  const ProfilePath where = ResolveProfilePath(fileName);
  std::string notMoved;
  const std::string file = ProfileFileInUse(where, notMoved);
  if (!notMoved.empty()) {
    SayOnce(where.formerPath + " was not moved to " + where.directoryToCreate + " (" + notMoved +
            "); its options are used where it is");
  }
  return file == where.path ? std::string(fileName) : file;
}

}  // namespace

std::uint32_t ProfileGetString(const char* section, const char* key, const char* defaultValue,
                               char* buffer, std::uint32_t size, const char* fileName) {
  const std::string file = fileName && *fileName ? FileInUse(fileName) : std::string();
  return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, file.c_str());
}

bool ProfileWriteString(const char* section, const char* key, const char* value,
                        const char* fileName) {
  const std::string file = fileName && *fileName ? FileInUse(fileName) : std::string();
  return WritePrivateProfileStringA(section, key, value, file.c_str());
}

std::string ProfileReadFailure(const char* /*fileName*/) { return LastProfileReadFailure(); }

std::string ProfileWriteFailure(const char* /*fileName*/) { return LastProfileWriteFailure(); }

}  // namespace scornsmith
