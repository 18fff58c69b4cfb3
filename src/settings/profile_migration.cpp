// Moving the profile file of an earlier version into the program's own directory.
#include "settings/profile_migration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/profile_file.h"

namespace scornsmith {

bool MoveFormerProfile(const ProfilePath& where) {
  if (where.formerPath.empty() || where.path.empty()) return false;
  struct stat st;
  if (::lstat(where.path.c_str(), &st) == 0 || errno != ENOENT) return false;
  if (::lstat(where.formerPath.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // The old file's directory is the new directory's parent, so one level is all there is to make.
  if (!where.directoryToCreate.empty() && ::mkdir(where.directoryToCreate.c_str(), 0700) != 0 &&
      errno != EEXIST) {
    return false;
  }

  bool moved = false;
  UpdateProfileFile(where.formerPath, [&](const std::optional<std::string>& former) {
    if (!former) return std::optional<std::string>();
    // A file that appeared in the new place meanwhile is newer than the old one and stays.
    moved = UpdateProfileFile(where.path, [&](const std::optional<std::string>& current) {
      return current ? current : former;
    });
    if (moved) ::unlink(where.formerPath.c_str());
    // Unchanged contents: nothing is written back to the old place.
    return former;
  });
  if (moved) ::unlink((where.formerPath + ".lock").c_str());
  return moved;
}

}  // namespace scornsmith
