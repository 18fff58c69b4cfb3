// The one-time move of a profile file from where earlier versions kept it.
#pragma once

#include <string>

#include "system/config_folder.h"

namespace scornsmith {

// The file the profile functions use for a bare name. When where.formerPath holds a regular
// file or a symbolic link and where.path nothing, it is moved there first, by rename, so that it
// is whole in one place or the other whatever happens meanwhile: a link stays a link (a relative
// one made to name the same file from its new place), and a lock that a writer of the old place
// holds on "<formerPath>.lock" is waited for and that lock file removed; nothing else is created.
// When the move cannot be made, the former file is used where it lies and notMoved says why;
// for one this user may not read, notMoved stays empty, since its read then says why. A former
// file that another copy of the program moved meanwhile is found at where.path.
std::string ProfileFileInUse(const ProfilePath& where, std::string& notMoved);

}  // namespace scornsmith
