// The one-time move of a profile file from where earlier versions kept it.
#pragma once

#include "settings/profile_functions.h"

namespace scornsmith {

// When where.formerPath holds a file and where.path none, moves it there under the old file's
// lock, so that a writer of the old place cannot slip a change in between: the contents go to
// the new place as a locked, atomic write, then the old file and its lock file are removed.
// Nothing happens, and nothing is created, in every other case. True when a file was moved.
bool MoveFormerProfile(const ProfilePath& where);

}  // namespace scornsmith
