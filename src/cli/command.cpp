// Helpers shared by the subcommands.
#include "cli/command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "data/code_page.h"
#include "data/insult_data.h"

namespace scornsmith::cli {

void RequireDataFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw CommandError(path + ": not a regular file, so not a data file");
  }
}

void WriteStandardOutput(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout.flush();
  if (!std::cout) throw CommandError(std::string("standard output: ") + std::strerror(errno));
}

std::string WithoutControls(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (c != '\n' && IsControlCharacter(static_cast<unsigned char>(c))) c = '?';
  }
  return shown;
}

CommandError ObsoleteDataFile(const std::string& path) {
  return CommandError(path + ": obsolete or incompatible data file (not format version " +
                      std::to_string(InsultData::kCurrentVersion) + ")");
}

std::string_view OptionValue(Arguments args, std::size_t& index) {
  if (index + 1 >= args.size()) {
    throw UsageError("option " + std::string(args[index]) + " needs a value");
  }
  return args[++index];
}

}  // namespace scornsmith::cli
