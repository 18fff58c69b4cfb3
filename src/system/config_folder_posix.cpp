// The user's configuration folder on POSIX systems: $XDG_CONFIG_HOME, else ~/.config.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "system/config_folder.h"

namespace scornsmith {
namespace {

// Works out where a named file lives from the environment, with the password database as the
// fallback for the home directory. Resolving only computes paths; creating the folders is a
// separate step through MakeDirectories.
std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  // A user without an entry gives 0 with found null, so both are tested. The entry's strings lie
  // in buffer, so the name is copied out on return.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

int MakeDirectories(const std::string& directory) {
  struct stat st;
  if (::stat(directory.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  const std::size_t slash = directory.find_last_of('/');
  // The recursion ends at the root: "/a/b" asks for "/a", whose only slash is at 0.
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakeDirectories(directory.substr(0, slash))) return error;
  }
  // EEXIST is success because another process may create the directory after the stat above.
  return ::mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

ProfilePath ResolveProfilePath(const std::string& fileName) {
  if (fileName.find('/') != std::string::npos) return {fileName, {}, {}};
  std::string directory;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') {
    directory = configHome;
  } else {
    std::string home = HomeDirectory();
    if (home.empty()) return {};
    directory = home + "/.config";
  }
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  const std::string own = directory + "/" + kProfileDirectoryName;
  // With /home/u/.config, "a.ini" gives /home/u/.config/scornsmith/a.ini, and
  // /home/u/.config/a.ini as the former path.
  return {own + "/" + fileName, own, directory + "/" + fileName};
}

}  // namespace scornsmith
