// "-" as a file, the same on every system: standard output written where the shell's descriptor
// stands, and never the same file as an input however the shell opened the streams. Shell lines
// with only "<", ">", ">>" and "|", which the POSIX shell and Windows' cmd write alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/data_bytes.h"
#include "data/scramble.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

using testing::DataBytes;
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
      {"unpack to standard output added to another file", cli + " unpack w.dat -o - >> old.dat", 0,
       "", [&] { EXPECT_EQ(ReadFile(dir / "old.dat"), old + unpacked); }},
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

// Stored strings at and past the format's limits, in hand-made files: a data file read through
// "-" gives what the same bytes give by name, every word and every refusal, only the name told
// differs.
TEST(StandardStreamsTest, TheSameBytesLoadTheSameByNameAndThroughDash) {
  TempDir dir;
  // UTF-16LE units behind the wide-text marker with a 32-bit count.
  const auto wide = [](const std::vector<char16_t>& units) {
    std::string bytes = "\xFF\xFE\xFF\xFF\xFF\xFF";
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((units.size() >> (8 * i)) & 0xFF);
    for (const char16_t unit : units) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
  };
  // A plain stored string of n bytes with a 32-bit length prefix promising promised bytes.
  const auto plain = [](std::size_t n, std::size_t promised) {
    std::string bytes = "\xFF\xFF\xFF";
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((promised >> (8 * i)) & 0xFF);
    return bytes + std::string(n, 'a');
  };
  std::vector<char16_t> nulFirst(40000, u'a');
  nulFirst[0] = 0;
  std::vector<char16_t> pairs;
  for (std::size_t i = 0; i < kMaxListStringLength; ++i)
    pairs.insert(pairs.end(), {0xD83D, 0xDE00});
  // Keys 1 and 2 hold a word each; key 0 holds the case's string.
  const auto file = [](const std::string& stored) {
    return DataBytes()
        .Header(3)
        .List(1, "lumpish")
        .List(2, "clay-brained")
        .U32(0)
        .I32(1)
        .Raw(stored);
  };
  struct Case {
    const char* name;
    std::string bytes;
    int status;  // of info
  };
  const Case cases[] = {
      {"a wide string of 80,000 bytes that starts with NUL", file(wide(nulFirst)).Str(), 0},
      {"a wide string of 32,766 surrogate pairs", file(wide(pairs)).Str(), 0},
      {"a plain string of 40,000 bytes", file(plain(40000, 40000)).Str(), 1},
      {"a plain string shorter than its prefix", file(plain(100, 40000)).Str(), 1},
      {"a wide string shorter than its prefix", file(wide(pairs)).Truncated(70000), 1},
  };
  const std::string cli = testing::ShellWord(testing::CliPath());
  const std::vector<std::string> commands = {" info ", " unpack -o - ",
                                             " -s shakespearean --seed 5 -d "};
  for (const Case& c : cases) {
    dir.WriteFile("s.dat", c.bytes);
    for (const std::string& command : commands) {
      SCOPED_TRACE(std::string(c.name) + ":" + command);
      const auto byName = RunShell(cli + command + "s.dat", dir.Path());
      const auto byDash = RunShell(cli + command + "- < s.dat", dir.Path());
      if (command == commands[0]) {
        EXPECT_EQ(byName.status, c.status) << byName.err;
      }
      EXPECT_EQ(byDash.status, byName.status);
      std::string err = byName.err;
      if (const auto at = err.find("s.dat"); at != std::string::npos) {
        err.replace(at, 5, "standard input");
      }
      EXPECT_EQ(byDash.err, err);
      // What info prints begins with the file's name.
      EXPECT_EQ(byDash.out.substr(byDash.out.find('\n') + 1),
                byName.out.substr(byName.out.find('\n') + 1));
      if (command != commands[0]) {
        EXPECT_EQ(byDash.out, byName.out);
      }
    }
  }
}

}  // namespace
}  // namespace scornsmith
