// Helpers shared by the subcommands.
#include "cli/command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/insult_data.h"

namespace scornsmith::cli {

std::string ReadWholeFile(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw CommandError(path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandError(path + ": " + std::strerror(errno));
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) throw CommandError(path + ": " + std::strerror(errno));
  return contents.str();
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
