// Where the program keeps its configuration: the user's configuration folder and the program's
// own folder in it, and the folder calls that placing a file there needs.
#pragma once

#include <string>

namespace scornsmith {

// The directory of the program's own in the user's configuration directory.
inline constexpr char kProfileDirectoryName[] = "scornsmith";

struct ProfilePath {
  std::string path;
  // The directory a write creates first (with its parents) when missing: set only for a bare
  // name, whose directory is the program's own in the user's configuration directory.
  std::string directoryToCreate;
  // Where earlier versions kept a bare name: straight in the configuration directory.
  std::string formerPath;
};

// Where fileName lives: a name with a directory part as it is; a bare name in the program's own
// directory in $XDG_CONFIG_HOME (when set to an absolute path), else in ~/.config. Empty path
// when there is no home directory.
ProfilePath ResolveProfilePath(const std::string& fileName);

// Creates directory and its missing parents, private to the user as configuration should be;
// the system's error code, 0 when it is there.
int MakeDirectories(const std::string& directory);

// Whether anything (a dangling link too) is at path, or could be: false only when the system
// says there is nothing.
bool PathExists(const std::string& path);

}  // namespace scornsmith
