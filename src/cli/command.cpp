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
  DataFileCopier(int copy, std::string folderName) : to(copy), folder(std::move(folderName)) {}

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
      if (next == end && !Refill()) return false;
      value |= std::uint64_t{static_cast<unsigned char>(*next++)} << (8 * i);
    }
    return true;
  }

  bool Refill() {
    Put();
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ThrowSystemError(kStandardInputName);
      start = next = block;
      end = block + got;
      return got > 0;
    }
  }

  // Writes what was taken from the block so far into the copy.
  void Put() {
    const char* bytes = start;
    while (bytes < next) {
      const ssize_t put = ::write(to, bytes, static_cast<std::size_t>(next - bytes));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) {
        throw CommandError(
            std::string(kStandardInputName) + ": copying it into the temporary folder " +
            (folder.empty() ? "" : folder + " ") + "failed: " + std::strerror(errno));
      }
      bytes += put;
    }
    start = next;
  }

  int to;
  std::string folder;
  char block[65536]{};
  char* start = block;
  char* next = block;
  char* end = block;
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

StandardInputStream::StandardInputStream() : std::istream(&buffer) {
  RequireStandardStream(STDIN_FILENO);
}

StandardInputStream::Buffer::int_type StandardInputStream::Buffer::underflow() {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(kStandardInputName);
    if (got == 0) return traits_type::eof();
    setg(block, block, block + got);
    return traits_type::to_int_type(block[0]);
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

CommandError UnreadableDataFile(const LoadError& error, const std::string& name) {
  // Only memory running out is told without the file's name.
  if (error.kind == LoadError::Kind::outOfMemory)
    return CommandError(name + ": " + error.Message());
  return CommandError(error.Message(name));
}

DataFileArgument::DataFileArgument(std::string given) : path(std::move(given)), name(path) {
  if (path != kStandardStream) return;
  name = kStandardInputName;
  RequireStandardStream(STDIN_FILENO);
  const TemporaryFile temporary = OpenTemporaryFile();
  copy = temporary.fd;
  DataFileCopier copier(copy, temporary.folder);
  copier.Copy();
  copier.Finish();
  path = temporary.path;
}

DataFileArgument::~DataFileArgument() {
  if (copy >= 0) ::close(copy);
}

}  // namespace scornsmith::cli
