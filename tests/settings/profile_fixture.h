// A scratch directory per test with verbs for the profile file in it.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace scornsmith::testing {

// Creates a uniquely named directory under the system's temporary directory and deletes it with
// its contents on destruction. The file helpers resolve names against the one stored path, which
// stays empty if creation failed, and then the destructor does nothing. Since tests may leave
// entries immutable or the directory read-only, the destructor first clears the attribute, then
// restores the owner's permissions, then deletes.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scornsmith-settings-XXXXXX");
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  // A copy would delete the same directory a second time, perhaps while the other object still
  // uses it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    if (path.empty()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
      SetImmutable(entry.path(), false);
    }
    // The iterator yields only what lies below the directory, so the directory itself needs its
    // own call, before the mode change that the attribute would block.
    SetImmutable(path, false);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path, error);
  }

  const std::filesystem::path& Path() const { return path; }
  std::string Path(const std::string& name) const { return (path / name).string(); }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  std::optional<std::string> ReadFile(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    // A missing file gives nullopt and an empty one gives "", so tests can tell them apart.
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::set<std::string> Entries() const { return EntriesOf(path); }

  static std::set<std::string> EntriesOf(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Sets or clears the immutable attribute, which stops writes even by root; false where the
  // file system or the process's capabilities do not allow it.
  static bool SetImmutable(const std::filesystem::path& path, bool on) {
#ifdef __linux__
    // O_NONBLOCK keeps the open from waiting for a writer when the entry is a pipe.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      // Changes one bit of the flags just read, so other attributes stay set.
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
#else
    (void)path;
    (void)on;
    return false;
#endif
  }

 private:
  std::filesystem::path path;
};

}  // namespace scornsmith::testing
