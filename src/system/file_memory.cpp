// The data file's system calls where files are bytes in memory (memory_files.h): reading
// takes the bytes put under the name; writing is refused, as there is nowhere to keep a file.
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
  const std::string* bytes = nullptr;  // in MemoryFiles(), which keeps it while it is there
  std::size_t position = 0;
};

void SystemFileCloser::operator()(SystemFile* file) const { delete file; }

const int kFileNotFoundError = ENOENT;
const int kNoFileError = EBADF;

void PutMemoryFile(const std::string& name, std::string bytes) {
  MemoryFiles()[name] = std::move(bytes);
}

void RemoveMemoryFile(const std::string& name) { MemoryFiles().erase(name); }

int OpenSystemFile(const std::string& name, FileMode mode, SystemFilePointer& file,
                   std::uint64_t& size) {
  if (mode == FileMode::write) return EACCES;
  const auto found = MemoryFiles().find(name);
  if (found == MemoryFiles().end()) return ENOENT;
  file.reset(new SystemFile{&found->second, 0});
  size = found->second.size();
  return 0;
}

// The page has no standard streams.
int OpenStandardStream(FileMode, SystemFilePointer&) { return EBADF; }

int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got) {
  const std::string& bytes = *file.bytes;
  got = file.position < bytes.size() ? std::min(count, bytes.size() - file.position) : 0;
  std::copy_n(bytes.data() + file.position, got, out);
  file.position += got;
  return 0;
}

int WriteSystemFile(SystemFile&, const char*, std::size_t) { return EBADF; }

int CommitSystemFile(SystemFile&) { return 0; }

}  // namespace scornsmith
