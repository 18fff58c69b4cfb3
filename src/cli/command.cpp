// Helpers shared by the subcommands.
#include "cli/command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/system.h"
#include "data/insult_data.h"
#include "scornsmith/build_config.h"

namespace scornsmith::cli {

namespace {

constexpr char kStandardInputName[] = "standard input";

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

void WriteStandardOutput(std::string_view text) {
  WriteAll(STDOUT_FILENO, text.data(), text.size(), "standard output");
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
    std::string contents;
    ReadAll(STDIN_FILENO, kStandardInputName,
            [&](const char* bytes, std::size_t count) { contents.append(bytes, count); });
    return contents;
  }
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw CommandError(path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowSystemError(path);
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) ThrowSystemError(path);
  return contents.str();
}

void RequireDataFile(const std::string& path) {
  if (path == kStandardStream) return;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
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
  const TemporaryFile temporary = OpenTemporaryFile();
  copy = temporary.fd;
  ReadAll(STDIN_FILENO, kStandardInputName, [&](const char* bytes, std::size_t count) {
    WriteAll(copy, bytes, count, kStandardInputName);
  });
  path = temporary.path;
}

DataFileArgument::~DataFileArgument() {
  if (copy >= 0) ::close(copy);
}

}  // namespace scornsmith::cli
