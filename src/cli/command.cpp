// Helpers shared by the subcommands.
#include "cli/command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/system.h"
#include "data/file_name.h"
#include "data/insult_data.h"
#include "data/scramble.h"
#include "files/standard_streams.h"
#include "scornsmith/build_config.h"

namespace scornsmith::cli {

namespace {

constexpr char kStandardInputName[] = "standard input";
constexpr char kStandardOutputName[] = "standard output";

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw CommandError(what + ": " + std::strerror(errno));
}

// Reads descriptor fd to its end, handing each block to take.
template <typename Take>
void ReadAll(int fd, const std::string& what, Take take) {
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(what);
    if (got == 0) return;
    take(block, static_cast<std::size_t>(got));
  }
}

void WriteAll(int fd, const char* bytes, std::size_t count, const std::string& what) {
  while (count > 0) {
    const ssize_t put = ::write(fd, bytes, count);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) ThrowSystemError(what);
    bytes += put;
    count -= static_cast<std::size_t>(put);
  }
}

}  // namespace

namespace {

// Copies a data file from standard input as far as a load reads it: its version word and, for a
// current file, its lists, up to the first field a load refuses (another version, more words or
// lists than a data file holds, a string longer than one may be). What follows is never read, so
// endless input costs no more than the file it starts with.
class DataFileCopier {
 public:
  DataFileCopier(int to, std::string folder) : to_(to), folder_(std::move(folder)) {}

  void Copy() {
    std::uint64_t version = 0;
    std::uint64_t lists = 0;
    if (!Take(2, version) || version != InsultData::kCurrentVersion || !Take(4, lists)) return;
    // A negative count, read here as a large one, has no lists follow.
    if (lists > kMaxDataFileLists) return;
    std::uint64_t words = 0;
    for (std::uint64_t i = 0; i < lists; ++i) {
      std::uint64_t key = 0;
      std::uint64_t count = 0;
      if (!Take(4, key) || !Take(4, count)) return;
      if (count >= 0x80000000u) continue;
      words += count;
      if (words > kMaxDataFileWords) return;
      for (std::uint64_t j = 0; j < count; ++j) {
        if (!CopyString()) return;
      }
    }
  }

  // Writes out the last bytes taken.
  void Finish() { Put(); }

 private:
  // One stored string with its prefix; false at the end of the input or a string too long.
  bool CopyString() {
    std::uint64_t length = 0;
    if (!Take(1, length)) return false;
    bool wide = false;
    if (length == 0xFF) {
      if (!Take(2, length)) return false;
      if (length == 0xFFFE) {
        wide = true;
        if (!Take(1, length)) return false;
        if (length == 0xFF && (!Take(2, length) || length == 0xFFFE)) return false;
        if (length == 0xFFFF && !Take(4, length)) return false;
        length *= 2;
      } else if (length == 0xFFFF && !Take(4, length)) {
        return false;
      }
    }
    // Wide text may hold a NUL before the limit, the load ignoring what follows it.
    if (length > (wide ? 2 * (kMaxListStringLength + 1) : kMaxListStringLength)) return false;
    std::uint64_t ignored = 0;
    while (length > 0) {
      const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(length, 4));
      if (!Take(step, ignored)) return false;
      length -= step;
    }
    return true;
  }

  // Copies the next count bytes (at most 8), read as a little-endian number into value; false
  // when the input ends first.
  bool Take(std::size_t count, std::uint64_t& value) {
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (next_ == end_ && !Refill()) return false;
      value |= std::uint64_t{static_cast<unsigned char>(*next_++)} << (8 * i);
    }
    return true;
  }

  bool Refill() {
    Put();
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, block_, sizeof block_);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ThrowSystemError(kStandardInputName);
      start_ = next_ = block_;
      end_ = block_ + got;
      return got > 0;
    }
  }

  // Writes what was taken from the block so far into the copy.
  void Put() {
    const char* bytes = start_;
    while (bytes < next_) {
      const ssize_t put = ::write(to_, bytes, static_cast<std::size_t>(next_ - bytes));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) {
        throw CommandError(
            std::string(kStandardInputName) + ": copying it into the temporary folder " +
            (folder_.empty() ? "" : folder_ + " ") + "failed: " + std::strerror(errno));
      }
      bytes += put;
    }
    start_ = next_;
  }

  int to_;
  std::string folder_;
  char block_[65536]{};
  char* start_ = block_;
  char* next_ = block_;
  char* end_ = block_;
};

}  // namespace

void RequireStandardStream(int fd) {
  if (StandardStreamWasClosed(fd)) {
    throw CommandError(std::string(fd == 0 ? kStandardInputName : kStandardOutputName) + ": " +
                       std::strerror(EBADF));
  }
}

void WriteStandardOutput(std::string_view text) {
  RequireStandardStream(STDOUT_FILENO);
  WriteAll(STDOUT_FILENO, text.data(), text.size(), kStandardOutputName);
}

StandardInputStream::StandardInputStream() : std::istream(&buffer_) {
  RequireStandardStream(STDIN_FILENO);
}

StandardInputStream::Buffer::int_type StandardInputStream::Buffer::underflow() {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, block_, sizeof block_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(kStandardInputName);
    if (got == 0) return traits_type::eof();
    setg(block_, block_, block_ + got);
    return traits_type::to_int_type(block_[0]);
  }
}

int ShowHelp(const std::string& text) {
  WriteStandardOutput(text);
  return 0;
}

int ShowVersion() {
  WriteStandardOutput(std::string(kProgramName) + " " + build::kVersion + "\n" + build::kCopyright +
                      "\n" + build::kLicense + "\n");
  return 0;
}

std::string ReadWholeFile(const std::string& path) {
  if (path == kStandardStream) {
    RequireStandardStream(STDIN_FILENO);
    std::string contents;
    ReadAll(STDIN_FILENO, kStandardInputName,
            [&](const char* bytes, std::size_t count) { contents.append(bytes, count); });
    return contents;
  }
  std::error_code ignored;
  if (std::filesystem::is_directory(PathOf(path), ignored)) {
    throw CommandError(path + ": is a directory");
  }
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) ThrowSystemError(path);
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) ThrowSystemError(path);
  return contents.str();
}

void RequireDataFile(const std::string& path) {
  if (path == kStandardStream) return;
  std::error_code error;
  const auto status = std::filesystem::status(PathOf(path), error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw CommandError(path + ": not a regular file, so not a data file");
  }
}

CommandError ObsoleteDataFile(const std::string& name) {
  return CommandError(name + ": obsolete or incompatible data file (not format version " +
                      std::to_string(InsultData::kCurrentVersion) + ")");
}

DataFileArgument::DataFileArgument(std::string name) : path_(std::move(name)) {
  if (path_ != kStandardStream) return;
  RequireStandardStream(STDIN_FILENO);
  const TemporaryFile copy = OpenTemporaryFile();
  copy_ = copy.fd;
  DataFileCopier copier(copy_, copy.folder);
  copier.Copy();
  copier.Finish();
  path_ = copy.path;
}

DataFileArgument::~DataFileArgument() {
  if (copy_ >= 0) ::close(copy_);
}

std::string DataFileArgument::Describe(std::string message) const {
  if (copy_ < 0) return message;
  for (auto at = message.find(path_); at != std::string::npos; at = message.find(path_, at)) {
    message.replace(at, path_.size(), kStandardInputName);
  }
  return message;
}

}  // namespace scornsmith::cli
