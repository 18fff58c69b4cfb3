// The command line as scripts use it: the option conventions of every subcommand, "-" in pipes,
// the Modern opt-in, the styles listing and a fresh seed for every call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/data_file_location.h"
#include "support/platform.h"
#include "support/temp_dir.h"
#include "system/file_name.h"

namespace scornsmith {
namespace {

using testing::CliPath;
using testing::CliResult;
using testing::ReadFile;
using testing::RunCli;
using testing::RunShell;
using testing::TempDir;

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::SetEnvironment(testing::kConfigurationVariable, config.Path().string());
    testing::WriteTestDataFile(dir / "insultdata.dat");
    dir.WriteFile("w.words", "[0]\nlumpish\n[1]\nclay-brained\n[2]\nmaggot-pie\n");
  }

  // The desktop program's profile file, in the program's own configuration directory, with the
  // offensiveness level given.
  void SetLevel(int level) const {
    std::filesystem::create_directories(config / "scornsmith");
    config.WriteFile("scornsmith/Scornsmith.ini",
                     "[settings]\nlevel=" + std::to_string(level) + "\n");
  }

  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, dir.Path()); }

  std::string Shell(const std::string& commandLine) const {
    const CliResult result = RunShell(commandLine, dir.Path().string());
    EXPECT_EQ(result.status, 0) << commandLine << ": " << result.err;
    return result.out;
  }

  TempDir dir;
  TempDir config;
};

TEST_F(CommandLineTest, SpellingsOfTheSameOptionsGiveTheSameInsults) {
  const CliResult reference = Run({"--count", "3", "--style", "arabian", "--seed", "7"});
  ASSERT_EQ(reference.status, 0) << reference.err;
  ASSERT_EQ(reference.out.substr(0, 4), "May ");
  const std::vector<std::string> spellings[] = {
      {"-n3", "-sarabian", "--seed=7"},
      {"generate", "--count=3", "-s", "Arabian", "--seed", "7"},
      {"--seed", "7", "-sARABIAN", "--cou", "3"},  // a unique abbreviation
      {"-s", "arabian", "--seed", "7", "-n", "3", "--"},
  };
  for (const auto& args : spellings) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, reference.out);
  }
}

TEST_F(CommandLineTest, UsageEdgeCasesHaveTheirStatusAndMessage) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // the first line of standard error
  };
  const std::string prefix = "scornsmith-cli: ";
  const Case cases[] = {
      {{"-n", "3", "--help"}, 0, "Usage:\n  scornsmith-cli [generate]", ""},
      {{"--loud", "--help"}, 0, "Usage:\n", ""},
      {{"pack", "--help"}, 0, "Usage:\n  scornsmith-cli pack INPUT... -o FILE\n", ""},
      {{"unpack", "-o", "x", "-h"}, 0, "Usage:\n  scornsmith-cli unpack FILE", ""},
      {{"styles", "--help"}, 0, "Usage:\n  scornsmith-cli styles", ""},
      {{"info", "--version"}, 0, "scornsmith-cli 3.01\n", ""},
      {{"-n", "0", "--version"}, 0, "scornsmith-cli 3.01\n", ""},
      {{"--", "--help"}, 2, "", prefix + "generate: unexpected argument '--help'"},
      {{"--seed"}, 2, "", prefix + "option '--seed' needs a value"},
      {{"-x"}, 2, "", prefix + "unknown option '-x'"},
      {{"--loud"}, 2, "", prefix + "unknown option '--loud'"},
      {{"--lowercase=yes"}, 2, "", prefix + "option '--lowercase' takes no value"},
      {{"--co", "3"},
       2,
       "",
       prefix + "option '--co' is ambiguous; possibilities: '--count' '--combinations'"},
      {{"pack", "--out=x.dat"}, 2, "", prefix + "pack: no word-list files given"},
      {{"info", "a", "b"}, 2, "", prefix + "info: give exactly one data file"},
      {{"unpack", "-q"}, 2, "", prefix + "unpack: unknown option '-q'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
  }
}

TEST_F(CommandLineTest, DashIsStandardInputAndOutputInAPipe) {
  // Only pipes and "<", which the POSIX shell and Windows' cmd write alike.
  const std::string cli = testing::ShellWord(CliPath());
  Shell(cli + " pack w.words -o w.dat");
  const std::string unpacked = Shell(cli + " unpack w.dat -o -");
  ASSERT_NE(unpacked.find("\nclay-brained\n"), std::string::npos) << unpacked;
  // A word list through pack and unpack and back, with nothing but pipes.
  EXPECT_EQ(Shell(cli + " pack - -o - <w.words | " + cli + " unpack - -o -"), unpacked);
  // A data file from standard input gives the same insults and styles as the file itself.
  EXPECT_EQ(Shell(cli + " pack - -o - <w.words | " + cli + " -d - -n 5 --seed 3"),
            Shell(cli + " -d w.dat -n 5 --seed 3"));
  EXPECT_EQ(Shell(cli + " -d - -n 5 --seed 3 <insultdata.dat"), Shell(cli + " -n 5 --seed 3"));
  EXPECT_EQ(Shell(cli + " styles -d - <insultdata.dat"), Shell(cli + " styles"));
  EXPECT_EQ(Shell(cli + " info - <w.dat").substr(0, 15), "standard input\n");
  // "--" makes a name that starts with a dash a file.
  dir.WriteFile("-w.words", ReadFile(dir / "w.words"));
  EXPECT_EQ(Shell(cli + " pack -o - -- -w.words | " + cli + " unpack -o - -"), unpacked);

  dir.WriteFile("short.dat", std::string("\003\000\001", 3));
  const CliResult bad = RunShell(cli + " info - <short.dat", dir.Path().string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err,
            "scornsmith-cli: An attempt was made to access standard input past its end.\n");
}

// Names with letters outside ASCII from end to end, as for a user named José: the tool installed
// in such a folder finds its data file from elsewhere, takes data files so named on its command
// line and names them in its messages, and reads the options of a profile folder so named.
TEST_F(CommandLineTest, NamesOutsideAsciiFromInstallToProfile) {
  namespace fs = std::filesystem;
  const std::string jose = "Jos\xC3\xA9";  // UTF-8, as names are held
  const fs::path program =
      dir.Path() / PathOf("Programs " + jose) / "bin" / PathOf(CliPath()).filename();
  fs::create_directories(program.parent_path());
  fs::copy_file(PathOf(CliPath()), program);
  const fs::path installed = InstalledDataFile(program);
  fs::create_directories(installed.parent_path());
  testing::WriteTestDataFile(NameOf(installed), 0, 11, "installed");
  fs::create_directories(dir.Path() / "elsewhere");
  const CliResult fromElsewhere = testing::RunProgram(
      NameOf(program), {"-s", "arabian", "--seed", "1"}, dir.Path() / "elsewhere");
  EXPECT_EQ(fromElsewhere.status, 0) << fromElsewhere.err;
  EXPECT_EQ(fromElsewhere.out.substr(0, 13), "May installed");

  const std::string own = NameOf(dir.Path() / PathOf("Zo\xC3\xAB")) + "/mots-" + jose + ".dat";
  fs::create_directories(PathOf(own).parent_path());
  EXPECT_EQ(Run({"pack", "w.words", "-o", own}).status, 0);
  EXPECT_EQ(Run({"-d", own, "--seed", "2"}).out.substr(0, 5), "Thou ");
  EXPECT_EQ(Run({"info", own}).status, 0);
  const CliResult missing = Run({"info", own + ".old"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("mots-" + jose + ".dat.old"), std::string::npos) << missing.err;

  const fs::path profile = config.Path() / PathOf("Profil " + jose);
  fs::create_directories(profile / "scornsmith");
  std::ofstream(profile / "scornsmith" / "Scornsmith.ini") << "[settings]\nlevel=1\n";
  testing::SetEnvironment(testing::kConfigurationVariable, profile);
  const CliResult styles = Run({"styles"});
  EXPECT_EQ(styles.status, 0) << styles.err;
  EXPECT_NE(styles.out.find("modern\tYou"), std::string::npos) << styles.out;
}

TEST_F(CommandLineTest, ModernNeedsTheOptInOfTheOptionOrTheProfile) {
  const std::string refusal =
      "scornsmith-cli: the Modern style needs -o (--offensive), or the offensiveness level that "
      "offers it in Scornsmith's options";
  const std::string allStyles =
      "arabian\tMay\t99999\nshakespearean\tThou\t999\nmodern\tYou\t9999\n";
  const std::string mildStyles = "arabian\tMay\t99999\nshakespearean\tThou\t999\n";
  // A profile that cannot be read is said to be so, then the default level refuses the style.
  const std::string unreadable = "Scornsmith: unable to access " +
                                 (config / "scornsmith/Scornsmith.ini") +
                                 ": Is a directory; the options were not read";
  constexpr int kNoProfile = -1;
  constexpr int kDirectoryAsProfile = -2;
  struct Case {
    int level;  // or one of the two above
    std::vector<std::string> args;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // the first line of standard error
  };
  const Case cases[] = {
      {kNoProfile, {"-s", "modern"}, 2, "", refusal},
#ifndef _WIN32
      {kDirectoryAsProfile, {"-s", "modern"}, 2, "", unreadable},
#endif
      {0, {"-s", "MODERN", "--combinations"}, 2, "", refusal},
      {kNoProfile, {"-s", "modern", "-o"}, 0, "You ", ""},
      {0, {"--offensive", "-s", "modern"}, 0, "You ", ""},
      {1, {"-s", "modern"}, 0, "You ", ""},
      {kNoProfile, {"styles"}, 0, mildStyles, ""},
      {kNoProfile, {"styles", "-o"}, 0, allStyles, ""},
      {1, {"styles"}, 0, allStyles, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " at level " + std::to_string(c.level));
    std::filesystem::remove(config / "scornsmith/Scornsmith.ini");
    if (c.level >= 0) SetLevel(c.level);
    if (c.level == kDirectoryAsProfile) {
      std::filesystem::create_directories(config / "scornsmith/Scornsmith.ini");
    }
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
    if (c.status == 0) {
      EXPECT_EQ(result.out.size() > c.out.size(), c.args[0] != "styles");
    }
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
  }
}

TEST_F(CommandLineTest, ARandomStyleDrawsOnlyTheStylesOffered) {
  // Lead words of 200 insults drawn at random, without and with the opt-in.
  const auto leads = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"-n", "200", "--seed", "11"});
    const CliResult result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    std::set<std::string> found;
    for (std::size_t at = 0; at < result.out.size(); at = result.out.find('\n', at) + 1) {
      found.insert(result.out.substr(at, result.out.find(' ', at) - at));
    }
    return found;
  };
  EXPECT_EQ(leads({"-s", "random"}), (std::set<std::string>{"May", "Thou"}));
  EXPECT_EQ(leads({"-s", "any", "-o", "--lowercase"}),
            (std::set<std::string>{"may", "thou", "you"}));
}

TEST_F(CommandLineTest, EveryCallWithoutASeedDrawsAnewAndCanBeRepeated) {
  std::set<std::string> outputs;
  for (int i = 0; i < 20; ++i) outputs.insert(Run({"-s", "arabian"}).out);
  // 100,000 Arabian combinations: twenty calls repeat one only by a rare chance.
  EXPECT_GE(outputs.size(), 19u);

  const CliResult first = Run({"-n", "4", "--print-seed"});
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(first.err.rfind("seed ", 0), 0u) << first.err;
  const std::string seed = first.err.substr(5, first.err.find('\n') - 5);
  EXPECT_EQ(Run({"-n", "4", "--seed", seed}).out, first.out);
}

TEST(DesktopProgramTest, AnswersItsOptionsWithoutADisplay) {
#ifndef SCORNSMITH_TEST_DESKTOP
  GTEST_SKIP() << "the desktop program is not built";
#else
  const std::string program = SCORNSMITH_TEST_BINARY_DIR "/bin/scornsmith";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // the first line of standard error
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: scornsmith ", ""},
      {{"--verbose", "-h"}, 0, "Usage: scornsmith ", ""},
      {{"--version"}, 0, "scornsmith 3.01\n", ""},
      {{"--bogus"}, 2, "", "scornsmith: unknown option '--bogus'"},
      {{"--display"}, 2, "", "scornsmith: option '--display' needs a value"},
      {{"file.txt"}, 2, "", "scornsmith: unexpected argument 'file.txt'"},
  };
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  testing::SetEnvironment("DISPLAY", nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliResult result = testing::RunProgram(program, c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
  }
  if (!display.empty()) testing::SetEnvironment("DISPLAY", display);
#endif
}

}  // namespace
}  // namespace scornsmith
