// scornsmith-cli: prints insults, and packs word lists into data files and unpacks them again.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/data_commands.h"
#include "cli/generate_command.h"
#include "data/exceptions.h"
#include "scornsmith/build_config.h"

namespace scornsmith::cli {
namespace {

struct Subcommand {
  std::string_view name;
  int (*run)(Arguments args);
};

constexpr Subcommand kSubcommands[] = {
    {"generate", &RunGenerate},
    {"pack", &RunPack},
    {"unpack", &RunUnpack},
    {"info", &RunInfo},
};

constexpr char kUsage[] =
    "  scornsmith-cli pack INPUT... -o FILE\n"
    "      Build a data file from word-list files, or from every *.words file of a\n"
    "      directory in name order.\n"
    "  scornsmith-cli unpack FILE -o OUTPUT.words\n"
    "      Write a data file's lists as one word-list file (- for standard output).\n"
    "  scornsmith-cli info FILE\n"
    "      Show a data file's format version and each list's key and word count.\n"
    "  scornsmith-cli --help | --version\n";

int Run(const std::vector<std::string_view>& args) {
  // With no subcommand, or options first, the tool prints insults.
  if (args.empty()) return RunGenerate(args);
  const std::string_view first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    WriteStandardOutput(std::string("Usage:\n") + kGenerateUsage + kUsage);
    return 0;
  }
  if (first == "--version") {
    WriteStandardOutput(std::string(kProgramName) + " " + build::kVersion + "\n");
    return 0;
  }
  if (first.starts_with("-")) return RunGenerate(args);
  const Arguments rest(args.data() + 1, args.size() - 1);
  for (const auto& command : kSubcommands) {
    if (command.name == first) return command.run(rest);
  }
  throw UsageError("unknown command '" + std::string(first) + "'");
}

}  // namespace
}  // namespace scornsmith::cli

int main(int argc, char** argv) {
  using namespace scornsmith::cli;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    return Run(args);
  } catch (const UsageError& error) {
    std::cerr << kProgramName << ": " << error.what() << "\n"
              << "Try '" << kProgramName << " --help' for more information.\n";
    return kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << kProgramName << ": " << scornsmith::DescribeFailure(error) << "\n";
    return kExitFailure;
  } catch (...) {
    std::cerr << kProgramName << ": unexpected failure\n";
    return kExitFailure;
  }
}
