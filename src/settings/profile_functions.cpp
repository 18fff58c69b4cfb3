// The profile functions on top of the in-memory format and the locked file replacement.
#include "settings/profile_functions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/profile_format.h"
#include "system/config_folder.h"
#include "system/profile_file.h"

namespace scornsmith {
namespace {

thread_local std::string lastWriteFailure;
thread_local std::string lastReadFailure;

std::uint32_t CopyCut(std::string_view text, char* buffer, std::uint32_t size) {
  std::uint32_t count = static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

// Each name followed by a NUL, the list by another; a list too long for the buffer is cut
// inside its last name, still ends in two NULs, and counts size - 2.
std::uint32_t CopyList(const std::vector<std::string>& names, char* buffer, std::uint32_t size) {
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t pos = 0;
  for (const std::string& name : names) {
    if (pos + name.size() + 2 > size) {
      std::memcpy(buffer + pos, name.data(), size - 2 - pos);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + pos, name.data(), name.size());
    pos += name.size();
    buffer[pos++] = '\0';
  }
  buffer[pos] = '\0';
  if (pos == 0) buffer[1] = '\0';
  return static_cast<std::uint32_t>(pos);
}

}  // namespace

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, std::uint32_t size,
                                       const char* fileName) {
  lastReadFailure.clear();
  if (!buffer || size == 0) return 0;
  std::string contents;
  bool haveFile = false;
  if (fileName && *fileName) {
    ProfilePath where = ResolveProfilePath(fileName);
    // One value needs the file only as far as its line, or its section's end.
    HeadTest headDecides;
    if (section && key) {
      headDecides = [&](std::string_view head) {
        return ProfileHeadDecides(head, section, std::string_view(key));
      };
    }
    haveFile = !where.path.empty() && ReadProfileFile(where.path, contents, headDecides,
                                                      &lastReadFailure) == FileReadResult::kRead;
  }
  if (!haveFile) contents.clear();
  if (!section) return CopyList(ListProfileSections(contents), buffer, size);
  if (!key) return CopyList(ListProfileKeys(contents, section), buffer, size);
  std::optional<std::string> value = FindProfileValue(contents, section, key);
  if (!value) value = CleanProfileDefault(defaultValue ? defaultValue : "");
  return CopyCut(*value, buffer, size);
}

bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName) {
  lastWriteFailure.clear();
  // Nothing is cached, so the request to flush the cache (all null) is done at once.
  if (!section) return !key && !value;
  auto fail = [](const std::string& reason) {
    lastWriteFailure = reason;
    return false;
  };
  if (!fileName || !*fileName) return fail("no profile file named");
  std::optional<std::string_view> keyName =
      key ? std::optional<std::string_view>(key) : std::nullopt;
  std::optional<std::string_view> text =
      value ? std::optional<std::string_view>(value) : std::nullopt;
  if (!key) text.reset();
  if (!ProfileWriteAllowed(section, keyName, text)) {
    return fail(std::string(fileName) + ": a line break or NUL in a name or value");
  }
  ProfilePath where = ResolveProfilePath(fileName);
  if (where.path.empty()) return fail(std::string(fileName) + ": no home directory to keep it in");

  // A removal from a file that is not there has nothing to do, and must not create the
  // configuration directory or the lock file.
  bool removal = !keyName || !text;
  if (removal && !PathExists(where.path)) return true;
  if (!where.directoryToCreate.empty()) {
    if (const int error = MakeDirectories(where.directoryToCreate)) {
      return fail(where.directoryToCreate + ": " + std::strerror(error));
    }
  }

  std::string reason;
  const bool written = UpdateProfileFile(
      where.path,
      [&](const std::optional<std::string>& current) {
        return EditProfile(current ? *current : std::string(), section, keyName, text);
      },
      &reason, [&](std::string_view head) { return ProfileHeadDecides(head, section, keyName); });
  return written || fail(where.path + ": " + reason);
}

std::string LastProfileWriteFailure() { return lastWriteFailure; }

std::string LastProfileReadFailure() { return lastReadFailure; }

}  // namespace scornsmith
