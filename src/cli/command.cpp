// Helpers shared by the subcommands.
#include "cli/command.h"

#include <filesystem>

#include "app/texts.h"
#include "data/insult_data.h"
#include "system/file_error.h"
#include "system/file_name.h"
#include "system/standard_streams.h"

namespace scornsmith::cli {

namespace {

// The failure of a standard stream the system refused, in the system's words.
CommandError StreamError(int fd, long error) {
  // Every fd but 0 is named as standard output, so callers pass only 0 or 1.
  return CommandError(std::string(fd == 0 ? kStandardInputName : kStandardOutputName) + ": " +
                      SystemErrorText(error));
}

}  // namespace

void RequireStandardStream(int fd) {
  if (StandardStreamWasClosed(fd)) {
    // The same words for a closed stream on every system.
    throw CommandError(std::string(fd == 0 ? kStandardInputName : kStandardOutputName) +
                       ": Bad file descriptor");
  }
}

void WriteStandardOutput(std::string_view text) {
  RequireStandardStream(1);
  // The qualifier is needed: inside cli the plain name finds this function, not the system one. A
  // result of 0 means success.
  if (const int error = scornsmith::WriteStandardOutput(text.data(), text.size())) {
    throw StreamError(1, error);
  }
}

// The base is constructed before the buffer member, so it is handed only the address; nothing is
// read until both exist.
StandardInputStream::StandardInputStream() : std::istream(&buffer) { RequireStandardStream(0); }

StandardInputStream::Buffer::int_type StandardInputStream::Buffer::underflow() {
  std::size_t got = 0;
  if (const int error = ReadStandardInput(block, sizeof block, got)) throw StreamError(0, error);
  // No bytes and no error means the end of input.
  if (got == 0) return traits_type::eof();
  // Only the bytes just read become readable: after a read of 10, the 11th request calls underflow
  // again.
  setg(block, block, block + got);
  // to_int_type keeps a 0xFF byte apart from the end-of-file value.
  return traits_type::to_int_type(block[0]);
}

int ShowHelp(const std::string& text) {
  WriteStandardOutput(text);
  return 0;
}

int ShowVersion() {
  WriteStandardOutput(VersionLines(kProgramName));
  return 0;
}

void RequireDataFile(const std::string& path) {
  // Standard input may well be a pipe, so the regular-file rule covers named files only.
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
  // The other kinds put the name into their message themselves, so a prefix here would repeat it.
  return CommandError(error.Message(name));
}

void OpenDataFile(const std::string& given, DataFile& file, const std::string& notFound) {
  // This runs before the open because opening a FIFO could wait for a writer.
  RequireDataFile(given);
  FileException error;
  bool opened = false;
  if (given == kStandardStream) {
    RequireStandardStream(0);
    opened = file.OpenStandardStream(FileMode::read, &error);
  } else {
    opened = file.Open(given, FileMode::read, &error);
  }
  if (opened) return;
  std::string message =
      UnreadableDataFile(LoadError::FromRecord(error), DataFileName(given)).what();
  // The hint follows only when the file is missing, not, say, when access is refused; generate
  // uses it to tell where it looked.
  if (error.cause == FileException::fileNotFound && !notFound.empty()) message += " " + notFound;
  throw CommandError(message);
}

std::string DataFileName(const std::string& given) {
  // Only the exact name "-" is special; "./-" still means a file of that name.
  return given == kStandardStream ? kStandardInputName : given;
}

}  // namespace scornsmith::cli
