// The manuals the build writes for this system, read as a user reads them: every example command
// of the tool runs, and the ReadMe lists every option of the generate command.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/data_file_location.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;

// The run directory beside the test programs' folder, where the build writes the manuals: bin/
// on Windows, where the programs find them beside themselves.
std::string Manual(const std::string& name) {
#ifdef _WIN32
  const char* const runDir = "bin";
#else
  const char* const runDir = "run";
#endif
  return (ExecutablePath().parent_path().parent_path() / runDir / name).string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The ReadMe's examples: indented lines that start with the tool's name, up to the two blanks
// before their explanation.
std::vector<std::string> ReadMeExamples(const std::string& text) {
  std::vector<std::string> examples;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("    scornsmith-cli ", 0) != 0) continue;
    examples.push_back(line.substr(4, line.find("  ", 4) - 4));
  }
  return examples;
}

// The HTML manual's examples: lines of its <pre> blocks that start with the tool's name, without
// the synopsis lines, whose optional parts stand in brackets.
std::vector<std::string> HtmlExamples(const std::string& text) {
  std::vector<std::string> examples;
  bool inPre = false;
  for (std::string line : Lines(text)) {
    if (line.rfind("<pre>", 0) == 0) {
      inPre = true;
      line.erase(0, 5);
    }
    if (!inPre) continue;
    const std::size_t end = line.find("</pre>");
    if (end != std::string::npos) {
      inPre = false;
      line.erase(end);
    }
    if (line.rfind("scornsmith-cli ", 0) == 0 && line.find('[') == std::string::npos) {
      examples.push_back(line);
    }
  }
  return examples;
}

// A folder as the manuals' examples expect it: a data file, a second one, and word lists of the
// three styles, also gathered in a folder of their own.
class DocumentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::SetEnvironment(testing::kConfigurationVariable, config.Path().string());
    testing::WriteTestDataFile(dir / "insultdata.dat");
    testing::WriteTestDataFile(dir / "mine.dat");
    const std::pair<const char*, const char*> lists[] = {
        {"arabian.words", "[7]\na\n[8]\nb\n[9]\nc\n[10]\nd\n[11]\ne\n"},
        {"modern.words", "[3]\nf\n[4]\ng\n[5]\nh\n[6]\ni\n"},
        {"shakespearean.words", "[0]\nj\n[1]\nk\n[2]\nl\n"},
    };
    std::filesystem::create_directory(dir.Path() / "my-lists");
    for (const auto& [name, words] : lists) {
      dir.WriteFile(name, words);
      dir.WriteFile(std::string("my-lists/") + name, words);
    }
  }

  // Runs each example in order in the folder, as a user would type it.
  void RunAll(const std::vector<std::string>& examples) const {
    for (const std::string& example : examples) {
      SCOPED_TRACE(example);
      std::vector<std::string> args = Words(example);
      args.erase(args.begin());
      const testing::CliResult result = RunCli(args, dir.Path());
      EXPECT_EQ(result.status, 0) << result.err;
    }
  }

  TempDir dir;
  TempDir config;
};

TEST_F(DocumentationTest, EveryExampleOfTheReadMeRuns) {
  const std::vector<std::string> examples = ReadMeExamples(ReadFile(Manual("ReadMe.txt")));
  ASSERT_GE(examples.size(), 8u);
  RunAll(examples);
}

TEST_F(DocumentationTest, EveryExampleOfTheManualRuns) {
  const std::vector<std::string> examples = HtmlExamples(ReadFile(Manual("Scornsmith.html")));
  ASSERT_GE(examples.size(), 8u);
  RunAll(examples);
}

TEST(DocumentationOptionsTest, TheReadMeListsEveryOptionOfTheGenerateCommand) {
  const std::string readMe = ReadFile(Manual("ReadMe.txt"));
  const std::size_t from = readMe.find("Options of the generate command:");
  ASSERT_NE(from, std::string::npos);
  const std::string list = readMe.substr(from, readMe.find("--version", from) - from);
  // The options in the usage's synopsis of the generate command, before its first explanation.
  const testing::CliResult help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::string synopsis = help.out.substr(0, help.out.find("      Print"));
  const std::regex option(R"(\[(--?[a-z-]+))");
  int found = 0;
  for (std::sregex_iterator at(synopsis.begin(), synopsis.end(), option), end; at != end; ++at) {
    const std::string name = (*at)[1];
    SCOPED_TRACE(name);
    ++found;
    EXPECT_TRUE(std::regex_search(list, std::regex("[\\s/(]" + name + "[\\s,/.]")));
  }
  EXPECT_GE(found, 8);
}

TEST(DocumentationLineEndsTest, TheReadMeHasTheSystemsLineEnds) {
  const std::string readMe = ReadFile(Manual("ReadMe.txt"));
  const auto lineFeeds = std::count(readMe.begin(), readMe.end(), '\n');
  const auto returns = std::count(readMe.begin(), readMe.end(), '\r');
  std::ptrdiff_t pairs = 0;
  for (std::size_t at = readMe.find("\r\n"); at != std::string::npos;
       at = readMe.find("\r\n", at + 2)) {
    ++pairs;
  }
  ASSERT_GT(lineFeeds, 50);
#ifdef _WIN32
  EXPECT_EQ(pairs, lineFeeds);
  EXPECT_EQ(returns, pairs);
#else
  EXPECT_EQ(returns, 0);
#endif
}

}  // namespace
}  // namespace scornsmith
