// Reading a profile file whole, and replacing it under a lock so that a crash, a full disk or a
// second writer can never leave a torn file or lose a key.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace scornsmith {

enum class FileReadResult { kRead, kMissing, kFailed };

// Reads the regular file at path. Never blocks on a pipe or device, never creates anything.
FileReadResult ReadProfileFile(const std::string& path, std::string& contents);

// How long a write waits for another writer's lock before it is refused.
inline constexpr std::chrono::milliseconds kProfileLockWait{1500};

// Gives edit the file's current contents (nullopt when there is no file) and puts the text it
// returns in the file's place: under an exclusive lock on "<path>.lock", which is never deleted,
// through a temporary file in the same directory that is synced and renamed over the old one.
// Temporary files left by a writer that died are removed. Returns false, with the file as it
// was and the reason in failure (when given), when edit returns nullopt, another writer holds
// the lock longer than kProfileLockWait, or the file or its directory cannot be written;
// nothing is written when edit returns the contents unchanged.
bool UpdateProfileFile(
    const std::string& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>&)>& edit,
    std::string* failure = nullptr);

}  // namespace scornsmith
