// Replacing a file whole: the new contents go to a temporary file in the same directory, which
// is synced and renamed over the old file, so that a reader, a crash or a full disk sees either
// the old file or the new one, never a mixture. One rule for symbolic links: the link stays and
// the file it names is replaced, unless another user could have planted the link.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace scornsmith {

// The file a replacement of path writes: path itself, or for a symbolic link the file it finally
// names (which need not exist yet), or the link that names an open file (/dev/stdout). Errors are
// the system's codes, EPERM for a link that is not followed since another user could have
// planted it or could swap it: a link in a directory that others (group or world) may write and
// that is not sticky, or one owned by neither this user nor the directory's owner (the rule the
// system keeps for sticky directories). notFollowed, when given, then names that link.
int FindReplacementTarget(const std::string& path, std::string& target,
                          std::string* notFollowed = nullptr);

// Why FindReplacementTarget refused a link, for a person.
inline constexpr char kLinkNotFollowed[] =
    "a symbolic link that another user could have planted or could swap, not followed";

// FindReplacementTarget's target, or path itself when there is an error.
std::string ReplacementTarget(const std::string& path);

// One replacement, from Begin to Commit. Errors are the system's own codes (errno here), 0 for
// success. Destroying it before Commit leaves the old file as it was and no temporary behind.
class FileReplacement {
 public:
  FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Starts replacing path. A regular file (or none) gets a temporary beside it, with the old
  // file's permissions; a terminal, device or FIFO is written straight, and so is an open file
  // named through /proc (/dev/stdout, /dev/fd/N), at its end; a directory or any other kind of
  // file is refused, and so is a link that FindReplacementTarget does not follow. Temporaries left
  // by writers that died are removed.
  int Begin(const std::string& path);
  int Write(const char* bytes, std::size_t count);
  // Writes what fd (a regular file) holds from offset to its end.
  int WriteFrom(int fd, off_t offset);
  // Syncs the new contents and renames them over the old file, then syncs the directory.
  int Commit();

 private:
  struct State;
  std::unique_ptr<State> inProgress;
};

}  // namespace scornsmith
