// Reading a profile file whole, and replacing it under a lock so that a crash, a full disk or a
// second writer can never leave a torn file or lose a key.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scornsmith {

enum class FileReadResult { kRead, kMissing, kFailed };

// Whether the first whole lines of a file (a text ending in a line feed) decide what the reader
// is after, so that the rest need not be read.
using HeadTest = std::function<bool(std::string_view head)>;

// Reads the regular file at path, or only its first whole lines once headDecides (when given)
// accepts them: a long file (another program may append to the profile) costs a read of what
// the answer needs. Never blocks on a pipe or device, never creates anything, and follows no
// symbolic link that FindReplacementTarget refuses. kFailed (a directory, a pipe, a file this
// user may not read, a refused link) gives the file and the cause in failure, when given.
FileReadResult ReadProfileFile(const std::string& path, std::string& contents,
                               const HeadTest& headDecides = {}, std::string* failure = nullptr);

// How long a write waits for another writer's lock before it is refused.
inline constexpr std::chrono::milliseconds kProfileLockWait{1500};

// Takes the exclusive flock on fd, waiting at most wait: 0, EWOULDBLOCK when another holds it
// that long, or the error.
int LockWithin(int fd, std::chrono::milliseconds wait);

// Gives edit the file's current contents (nullopt when there is no file), or only their first
// whole lines when headDecides accepts them, and puts the text it returns in their place, the
// rest of the file after it: under an exclusive lock on "<path>.lock", which is never deleted,
// through a temporary file in the same directory that is synced and renamed over the old one.
// Temporary files left by a writer that died are removed. Returns false, with the file as it
// was and the reason in failure (when given), when edit returns nullopt, another writer holds
// the lock longer than kProfileLockWait, or the file or its directory cannot be written;
// nothing is written when edit returns the contents unchanged.
bool UpdateProfileFile(
    const std::string& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>&)>& edit,
    std::string* failure = nullptr, const HeadTest& headDecides = {});

}  // namespace scornsmith
