// Replacing a file whole: the new contents go to a temporary file in the same directory, which
// is synced and renamed over the old file, so that a reader, a crash or a full disk sees either
// the old file or the new one, never a mixture. One rule for symbolic links: the link stays and
// the file it names is replaced.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace scornsmith {

// The file a replacement of path writes: path itself, or for a symbolic link the file it finally
// names (which need not exist yet), or the link that names an open file (/dev/stdout).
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
  // file is refused. Temporaries left by writers that died are removed.
  int Begin(const std::string& path);
  int Write(const char* bytes, std::size_t count);
  // Syncs the new contents and renames them over the old file, then syncs the directory.
  int Commit();

 private:
  struct State;
  std::unique_ptr<State> inProgress;
};

}  // namespace scornsmith
