// The data file's system calls where files are bytes in memory (memory_files.h): reading
// takes the bytes put under the name; writing gathers the bytes apart and puts them under the
// name when committed, so that an unfinished write leaves the old bytes as they were.
#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <utility>

#include "system/file.h"
#include "system/memory_files.h"

namespace scornsmith {

namespace {

std::map<std::string, std::string>& MemoryFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

}  // namespace

struct SystemFile {
  const std::string* bytes = nullptr;  // read: in MemoryFiles(), which keeps it while it is there
  std::size_t position = 0;
  std::string name;     // write: where the bytes go when committed
  std::string written;  // write: the bytes so far
};

void SystemFileCloser::operator()(SystemFile* file) const { delete file; }

const int kFileNotFoundError = ENOENT;
const int kNoFileError = EBADF;

void PutMemoryFile(const std::string& name, std::string bytes) {
  MemoryFiles()[name] = std::move(bytes);
}

void RemoveMemoryFile(const std::string& name) { MemoryFiles().erase(name); }

std::string TakeMemoryFile(const std::string& name) {
  const auto found = MemoryFiles().find(name);
  if (found == MemoryFiles().end()) return {};
  std::string bytes = std::move(found->second);
  MemoryFiles().erase(found);
  return bytes;
}

int OpenSystemFile(const std::string& name, FileMode mode, SystemFilePointer& file,
                   std::uint64_t& size) {
  if (mode == FileMode::write) {
    file.reset(new SystemFile{nullptr, 0, name, {}});
    size = 0;
    return 0;
  }
  const auto found = MemoryFiles().find(name);
  if (found == MemoryFiles().end()) return ENOENT;
  file.reset(new SystemFile{&found->second, 0, {}, {}});
  size = found->second.size();
  return 0;
}

// The page has no standard streams.
int OpenStandardStream(FileMode, SystemFilePointer&) { return EBADF; }

int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got) {
  if (file.bytes == nullptr) return EBADF;
  const std::string& bytes = *file.bytes;
  got = file.position < bytes.size() ? std::min(count, bytes.size() - file.position) : 0;
  std::copy_n(bytes.data() + file.position, got, out);
  file.position += got;
  return 0;
}

int WriteSystemFile(SystemFile& file, const char* bytes, std::size_t count) {
  if (file.bytes != nullptr) return EBADF;
  file.written.append(bytes, count);
  return 0;
}

int CommitSystemFile(SystemFile& file) {
  if (file.bytes == nullptr) PutMemoryFile(file.name, std::move(file.written));
  return 0;
}

}  // namespace scornsmith
