// "-" as a file, the same on every system: standard output written where the shell's descriptor
// stands, and never the same file as an input however the shell opened the streams. Shell lines
// with only "<", ">", ">>" and "|", which the POSIX shell and Windows' cmd write alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

using testing::ReadFile;
using testing::RunShell;
using testing::TempDir;

TEST(StandardStreamsTest, DashIsWhereTheShellPutTheStreamAndNeverAnInput) {
  TempDir dir;
  const std::string words = dir.WriteFile("w.words", "[0]\nlumpish\n[1]\nclay-brained\n");
  ASSERT_EQ(testing::RunCli({"pack", "w.words", "-o", "w.dat"}, dir.Path()).status, 0);
  const std::string wordBytes = ReadFile(words);
  const std::string data = ReadFile(dir / "w.dat");
  const std::string unpacked = testing::RunCli({"unpack", "w.dat", "-o", "-"}, dir.Path()).out;
  ASSERT_FALSE(unpacked.empty());
  const std::string old = "old bytes\n";
  const std::string cli = testing::ShellWord(testing::CliPath());

  struct Case {
    const char* name;
    std::string line;
    int status;
    std::string err;  // the first line of standard error
    std::function<void()> check;
  };
  const auto unchanged = [&] {
    EXPECT_EQ(ReadFile(dir / "w.words"), wordBytes);
    EXPECT_EQ(ReadFile(dir / "w.dat"), data);
  };
  const Case cases[] = {
      {"pack from standard input onto it", cli + " pack - -o w.words < w.words", 1,
       "scornsmith-cli: standard input and w.words are the same file", unchanged},
      {"unpack from standard input onto it", cli + " unpack - -o w.dat < w.dat", 1,
       "scornsmith-cli: standard input and w.dat are the same file", unchanged},
      {"unpack to standard output added to its input", cli + " unpack w.dat -o - >> w.dat", 1,
       "scornsmith-cli: w.dat and standard output are the same file", unchanged},
      {"pack to standard output added to its input", cli + " pack w.words -o - >> w.words", 1,
       "scornsmith-cli: w.words and standard output are the same file", unchanged},
      {"pack to standard output sent to a file", cli + " pack w.words -o - > out.dat", 0,
       "standard output: 2 lists, 2 words", [&] { EXPECT_EQ(ReadFile(dir / "out.dat"), data); }},
      {"pack to standard output added to another file", cli + " pack w.words -o - >> old.dat", 0,
       "standard output: 2 lists, 2 words",
       [&] { EXPECT_EQ(ReadFile(dir / "old.dat"), old + data); }},
      {"unpack to standard output added to another file", cli + " unpack w.dat -o - >> old.dat",
       0, "", [&] { EXPECT_EQ(ReadFile(dir / "old.dat"), old + unpacked); }},
      {"a word list through both streams", cli + " pack - -o - < w.words > out.dat", 0,
       "standard output: 2 lists, 2 words", [&] { EXPECT_EQ(ReadFile(dir / "out.dat"), data); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.WriteFile("old.dat", old);
    const auto result = RunShell(c.line, dir.Path());
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
    c.check();
  }
}

}  // namespace
}  // namespace scornsmith
