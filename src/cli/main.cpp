// scornsmith-cli: prints insults, and packs word lists into data files and unpacks them again.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/texts.h"
#include "cli/command.h"
#include "cli/data_commands.h"
#include "cli/generate_command.h"
#include "cli/usage.h"
#include "data/exceptions.h"
#include "system/process.h"
#include "system/standard_streams.h"

namespace scornsmith::cli {
namespace {

// Turns the command line into one subcommand call and its outcome into an exit code. main gathers
// the arguments, Run picks the handler by the first of them, and an exception from either step
// ends in main as a message on stderr.
struct Subcommand {
  std::string_view name;
  int (*run)(Arguments args);
};

constexpr Subcommand kSubcommands[] = {
    {"generate", &RunGenerate}, {"styles", &RunStyles}, {"pack", &RunPack},
    {"unpack", &RunUnpack},     {"info", &RunInfo},
};

int Run(const std::vector<std::string_view>& args) {
  // With no subcommand, or options first, the tool prints insults.
  if (args.empty() || args[0].starts_with("-")) return RunGenerate(args);
  if (args[0] == "help") return ShowHelp(ToolHelp());
  // The empty case has returned above, so the size cannot wrap below zero; "pack a b" hands
  // RunPack just "a" and "b".
  const Arguments rest(args.data() + 1, args.size() - 1);
  for (const auto& command : kSubcommands) {
    if (command.name == args[0]) return command.run(rest);
  }
  // Names must match in full, so "gen" ends here and main returns kExitUsage.
  throw UsageError("unknown command '" + std::string(args[0]) + "'");
}

}  // namespace
}  // namespace scornsmith::cli

int main(int argc, char** argv) {
  using namespace scornsmith::cli;
  scornsmith::PrepareStandardStreams();
  try {
    const std::vector<std::string> given = scornsmith::CommandLineArguments(argc, argv);
    // These views point into the strings of given, which must therefore outlive Run.
    const std::vector<std::string_view> args(given.begin(), given.end());
    return Run(args);
  } catch (const UsageError& error) {
    std::fputs(scornsmith::UsageErrorLines(kProgramName, error.what()).c_str(), stderr);
    return kExitUsage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, scornsmith::DescribeFailure(error).c_str());
    return kExitFailure;
  } catch (...) {
    std::fprintf(stderr, "%s: unexpected failure\n", kProgramName);
    return kExitFailure;
  }
}
