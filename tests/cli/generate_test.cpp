// Printing insults with scornsmith-cli: the text for a seed, styles, options, where the data
// file is found, and every failure as one line with an exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_runner.h"
#include "data/insult_data.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;
using testing::CliPath;
using testing::CliResult;
using testing::ReadFile;
using testing::RunCli;
using testing::RunShell;
using testing::TempDir;

// Runs the command-line tool as a separate process and compares its exit status, standard output
// and standard error with exact expected text. Each test writes its data files into the fixture's
// temporary folder and hands their paths, or the folder itself, to the tool. The words written
// there name their own list and position, so a printed insult shows which lists were read and
// which positions were drawn. With a seed the text is exact, and without one only its shape can be
// checked. Exit status 1 stands for trouble with files or output, and 2 for a bad command line.
class GenerateTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole test process and is passed on to the tools it starts, so it
  // has to be set before the first run of a test.
  void SetUp() override {
    // The offensiveness level is read from the profile file: none here.
    testing::SetEnvironment(testing::kConfigurationVariable, dir.Path().string());
  }

  // The default keys 0 to 11 cover the styles used here: 0 to 2 Shakespearean, 3 to 6 modern, 7 to
  // 11 Arabian. A smaller range leaves a style without words, and another prefix marks which file
  // a word came from: "here" gives here3w1 where "k" gives k3w1. Returns the path to give to -d.
  std::string WriteDataFile(const std::string& path, ListKey first = 0, ListKey last = 11,
                            const std::string& prefix = "k") const {
    return testing::WriteTestDataFile(path, first, last, prefix);
  }

  // GoogleTest builds a new fixture object for each test, so files of one test are not seen by
  // another.
  TempDir dir;
};

// A position is the draw modulo the list's size: 18467 % 10 = 7. Draws run on from one insult to
// the next, so the second Shakespearean insult uses the fourth to sixth draws, positions 0, 9 and
// 4. The word at position 1 of list 0 and the one at position 7 of list 1 are not ASCII, which is
// why the first insult shows them as UTF-8.
TEST_F(GenerateTest, PrintsTheSeededWordsAsUtf8Lines) {
  const std::string data = WriteDataFile(dir / "w.dat");
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724: positions 1, 7, 4, 0, 9, 4 of ten words.
  const Case cases[] = {
      {{"--seed", "1", "-n", "2"}, "Thou caf\xC3\xA9 \xE2\x82\xAC k2w4\nThou k0w0 k1w9 k2w4\n"},
      {{"generate", "--seed=1", "--lowercase", "--style", "shakespearean"},
       "thou caf\xC3\xA9 \xE2\x82\xAC k2w4\n"},
      {{"-s", "arabian", "--seed", "1"}, "May k7w1 k8w7 k9w4 k10w0 k11w9\n"},
      {{"--style=modern", "-o", "--seed", "1", "--lowercase"}, "you k3w1 k4w7 k5w4 k6w0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-d", data});
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

// FNV-1a, 64 bits: a fingerprint of a run's output.
std::uint64_t Fingerprint(std::uint64_t hash, const std::string& bytes) {
  // The hash comes in as a parameter, so outputs can be chained: hashing two in turn equals
  // hashing them joined. The cast matters where char is signed, since a byte such as 0xE9 would
  // otherwise be sign-extended and flip the upper 56 bits as well.
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

TEST_F(GenerateTest, OutputKeepsItsBytesForEveryStyleSeedAndCount) {
  // Words that the search for "%s" treats specially, line breaks and lone CRs inside and at the
  // end of words, bytes that become two or three in UTF-8, and lists as long as a draw can
  // reach, and longer.
  InsultData tricky;
  // The words, their order and the list sizes all feed the fingerprints below, so an edit to any
  // of them changes the expected values for tricky.dat.
  tricky.SetList(0, {"x%sy", "%s", "100%", "caf\xE9", "%"});
  tricky.SetList(1, {"s", "a\r\nb", "\r", "\x80%s"});
  tricky.SetList(2, {"end\r", "\n", "%d"});
  // This loop has to come before the lines that set keys 9, 4 and 5 again with words of their own.
  for (ListKey key = 3; key <= 11; ++key)
    tricky.SetList(key, {"w\r", "\r\n", "\xFF" + std::to_string(key)});
  tricky.SetList(9, {"%s%s", "plain"});
  // Keys 4 and 5 are slots of the modern style, so these long lists bear on the "modern" and "any"
  // rows only.
  for (const auto& [key, size] : {std::pair<ListKey, int>{4, 40000}, {5, 32767}}) {
    WordList words;
    for (int i = 0; i < size; ++i) words.push_back("n" + std::to_string(i));
    tricky.SetList(key, words);
  }
  // Words from 1 to 120 bytes, many of them beyond ASCII, copied in several steps.
  InsultData longWords;
  // A fixed start and unsigned 32-bit arithmetic, which wraps by definition, give the same words
  // on every platform. A library generator with a distribution could differ between systems and
  // break the fingerprints.
  std::uint32_t state = 99;
  for (ListKey key = 0; key <= 11; ++key) {
    WordList words;
    // List sizes grow with the key, from 50 words for key 0 to 127 for key 11, so the same draw
    // lands on different positions in different lists.
    for (int i = 0; i < 50 + static_cast<int>(key) * 7; ++i) {
      std::string word;
      state = state * 1103515245u + 12345u;
      // The shift drops the low bits, which repeat after short periods in a generator of this
      // kind. The remainder is 0 to 119, so no word is empty.
      const std::size_t size = 1 + (state >> 8) % 120;
      for (std::size_t j = 0; j < size; ++j) {
        state = state * 1103515245u + 12345u;
        // Gives bytes from 0x41 to 0xFF (0x41 + 0xBE), so no space, line feed or carriage return
        // gets into these words.
        word += static_cast<char>(0x41 + (state >> 9) % 0xBF);
      }
      words.push_back(word);
    }
    longWords.SetList(key, words);
  }
  FileException error;
  ASSERT_TRUE(tricky.Save(dir / "tricky.dat", &error));
  ASSERT_TRUE(longWords.Save(dir / "long.dat", &error));
  struct Case {
    const char* file;
    const char* style;
    std::uint64_t fingerprint;  // of the outputs for every seed and count, one after another
  };
  // What users have always been shown for these seeds: a change here changes their text. (The
  // line breaks in tricky.dat's words print as '?', each insult being one line.)
  const Case cases[] = {
      {"w.dat", "arabian", 0x6B1725C2352488D4u},
      {"w.dat", "shakespearean", 0x075EC6ADF8AF86DAu},
      {"w.dat", "modern", 0x324C65F4AE92FFA1u},
      {"w.dat", "any", 0x7ACE5DC87E3E550Du},
      {"tricky.dat", "arabian", 0xA108EFA384F89D36u},
      {"tricky.dat", "shakespearean", 0x4AB318A0672D3BBCu},
      {"tricky.dat", "modern", 0xF3AC2C32F8E90A9Au},
      {"tricky.dat", "any", 0x3288552615122F67u},
      {"long.dat", "arabian", 0x39D539A68DF975C7u},
      {"long.dat", "shakespearean", 0x9A9E7371817CCE4Du},
      {"long.dat", "modern", 0x20009FAA63209D9Fu},
      {"long.dat", "any", 0x7F0E1959C4AB3DF6u},
  };
  WriteDataFile(dir / "w.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.style);
    std::uint64_t fingerprint = 0xCBF29CE484222325u;
    // The order of seeds and counts is part of the expected value, because each output continues
    // the hash of the one before. Eight runs make up one fingerprint; 32767 is the largest count
    // the tool accepts, and 4294967295 the largest seed.
    for (const std::uint32_t seed : {0u, 1u, 12345u, 4294967295u}) {
      for (const char* count : {"1", "32767"}) {
        std::vector<std::string> args = {
            "-o", "-s", c.style, "-n", count, "--seed", std::to_string(seed), "-d", dir / c.file};
        // Of the four seeds only 0 is even, so lowercase output is covered by that seed alone.
        if (seed % 2 == 0) args.push_back("--lowercase");
        const CliResult result = RunCli(args);
        // Stops the test here, since a fingerprint that includes a failed run would say nothing.
        ASSERT_EQ(result.status, 0) << result.err;
        // One line an insult, whatever line breaks the words hold.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), std::stoi(count));
        fingerprint = Fingerprint(fingerprint, result.out);
      }
    }
    // The actual value is also printed in hexadecimal, the form the table uses.
    EXPECT_EQ(fingerprint, c.fingerprint) << std::hex << "0x" << fingerprint;
  }
}

TEST_F(GenerateTest, WithoutASeedOrSubcommandPrintsOneShakespeareanInsult) {
  WriteDataFile(dir / "insultdata.dat");
  const CliResult result = RunCli({}, dir.Path());
  EXPECT_EQ(result.status, 0) << result.err;
  // The seed varies, so only the shape is fixed. The first two words may be the non-ASCII ones,
  // hence \S+, and regex_match has to cover the whole output, which rules out a second line.
  EXPECT_TRUE(std::regex_match(result.out, std::regex("Thou \\S+ \\S+ k2w[0-9]\n"))) << result.out;
}

TEST_F(GenerateTest, CombinationsPrintTheStylesLabel) {
  const std::string data = WriteDataFile(dir / "w.dat");
  // Five Arabian lists of 10,000 words: 10^20 - 1 combinations, more than 64 bits hold.
  InsultData store;
  // All the words are equal, yet each counts: the figure comes from list sizes, not from distinct
  // words.
  for (ListKey key = 7; key <= 11; ++key) store.SetList(key, WordList(10000, "w"));
  FileException error;
  ASSERT_TRUE(store.Save(dir / "wide.dat", &error)) << error.GetErrorMessage();
  const std::string wide = dir / "wide.dat";
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // The count is the product of the style's list sizes less one: 10 * 10 * 10 - 1 = 999 for the
  // three Shakespearean lists. In wide.dat those lists are missing, and the count is 0.
  const Case cases[] = {
      {{"--combinations", "-o", "-s", "arabian", "-d", data}, "99,999 combinations available\n"},
      {{"--combinations", "-o", "-s", "shakespearean", "-d", data}, "999 combinations available\n"},
      {{"--combinations", "-o", "-s", "modern", "-d", data}, "9,999 combinations available\n"},
      {{"--combinations", "-s", "arabian", "-d", wide},
       "more than 18,446,744,073,709,551,615 combinations available\n"},
      {{"styles", "-d", wide},
       "arabian\tMay\tmore than 18446744073709551615\nshakespearean\tThou\t0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
  }
  // A style drawn for each insult has no one count: refused, not some style's figure.
  for (const char* random : {"random", "any"}) {
    SCOPED_TRACE(random);
    const CliResult result = RunCli({"--combinations", "-s", random, "-d", data});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Only the first line is compared. It says "random" for both spellings of the style.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
              "scornsmith-cli: --combinations counts one style, not random; 'scornsmith-cli "
              "styles' lists each style's");
  }
}

TEST_F(GenerateTest, FindsTheDataFileHereThenInTheInstalledTree) {
#ifdef _WIN32
  GTEST_SKIP() << "the installed tree of Windows is checked by the installer test";
#endif
  // An installed tree: the program in prefix/bin, its data in prefix/share/scornsmith.
  const fs::path prefix = dir.Path() / "prefix";
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/scornsmith");
  // A copy, so that the program's own path lies in prefix/bin and the data file is looked for in
  // the share folder next to it.
  fs::copy_file(CliPath(), prefix / "bin/scornsmith-cli");
  WriteDataFile((prefix / "share/scornsmith/insultdata.dat").string(), 0, 11, "installed");
  const fs::path elsewhere = dir.Path() / "elsewhere";
  const fs::path here = dir.Path() / "here";
  fs::create_directories(elsewhere);
  fs::create_directories(here);
  WriteDataFile((here / "insultdata.dat").string(), 0, 11, "here");
  const std::string given = WriteDataFile(dir / "given.dat", 0, 11, "given");
  const std::string program = (prefix / "bin/scornsmith-cli").string();

  struct Case {
    const char* name;
    fs::path cwd;
    std::string args;
    std::string out;
  };
  // Each data file has its own prefix, so the words printed tell which file was read. The
  // positions 1, 7, 4 and 0 are those of seed 1 again.
  const Case cases[] = {
      {"installed", elsewhere, "-os modern --seed 1",
       "You installed3w1 installed4w7 installed5w4 installed6w0\n"},
      {"current directory first", here, "-os modern --seed 1",
       "You here3w1 here4w7 here5w4 here6w0\n"},
      {"given first", here, "-os modern --seed 1 -d " + given,
       "You given3w1 given4w7 given5w4 given6w0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes through the shell to start the copy, as RunCli starts the built program. The arguments
    // are not quoted, so the path in "given" must hold no spaces.
    const CliResult result = RunShell("'" + program + "' " + c.args, c.cwd.string());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
  }

  // The built program has no installed tree beside it: the bare name is reported.
  const CliResult none = RunCli({}, elsewhere.string());
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err,
            "scornsmith-cli: insultdata.dat was not found. It was looked for in the "
            "current directory and as " SCORNSMITH_TEST_BINARY_DIR
            "/share/scornsmith/insultdata.dat.\n");
  EXPECT_EQ(none.out, "");
}

TEST_F(GenerateTest, FailuresAreOneLineWithTheFileAndNoInsults) {
  const std::string data = WriteDataFile(dir / "w.dat");
  const std::string shakespeareanOnly = WriteDataFile(dir / "partial.dat", 0, 2);
  // The length is given because the second byte is zero: without it the string would end after one
  // byte.
  const std::string old = dir.WriteFile("old.dat", std::string("\x02\x00", 2));
  const std::string cut = WriteDataFile(dir / "cut.dat");
  // Half the file keeps the start intact, so the version is accepted and reading fails only later,
  // at the missing words.
  fs::resize_file(cut, fs::file_size(cut) / 2);
  const std::string missing = dir / "missing.dat";
  // The cases with status 2 name a good data file, which leaves the bad argument as the one cause
  // of failure. In "count without value" the -n must stay last, or it would take the next argument
  // as its value. The numbers too big are one past the limit: 32768, and 4294967296, which is
  // 2^32.
  const testing::FailureCase cases[] = {
      {"missing", {"-d", missing}, 1, "scornsmith-cli: " + missing + " was not found."},
      {"obsolete",
       {"-d", old},
       1,
       "scornsmith-cli: " + old + ": obsolete or incompatible data file (not format version 3)"},
      {"cut short",
       {"-d", cut},
       1,
       "scornsmith-cli: An attempt was made to access " + cut + " past its end."},
      {"no words for the style",
       {"-s", "arabian", "-d", shakespeareanOnly},
       1,
       "scornsmith-cli: " + shakespeareanOnly + ": no words for slot 1 of 5 of the Arabian style"},
      {"count 0",
       {"-n", "0", "-d", data},
       2,
       "scornsmith-cli: count '0' is not a number from 1 to 32767"},
      {"count too big",
       {"-n", "32768", "-d", data},
       2,
       "scornsmith-cli: count '32768' is not a number from 1 to 32767"},
      {"count not a number",
       {"--count", "3x", "-d", data},
       2,
       "scornsmith-cli: count '3x' is not a number from 1 to 32767"},
      {"count without value", {"-d", data, "-n"}, 2, "scornsmith-cli: option '-n' needs a value"},
      {"seed too big",
       {"--seed", "4294967296", "-d", data},
       2,
       "scornsmith-cli: seed '4294967296' is not a number from 0 to 4294967295"},
      {"negative seed",
       {"--seed", "-1", "-d", data},
       2,
       "scornsmith-cli: seed '-1' is not a number from 0 to 4294967295"},
      {"unknown style",
       {"-s", "klingon", "-d", data},
       2,
       "scornsmith-cli: unknown style 'klingon' (choose arabian, shakespearean, modern or "
       "random)"},
  };
  for (const testing::FailureCase& c : cases) {
    EXPECT_EQ(testing::ExpectFailure(c).out, "") << c.name;
  }
}

TEST_F(GenerateTest, AFailedWriteIsAnError) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device";
#endif
  const std::string data = WriteDataFile(dir / "w.dat");
  // Every write to /dev/full fails with ENOSPC. The redirection needs a shell, and the single
  // quotes hold only while the paths contain none themselves.
  const CliResult result =
      RunShell("'" + CliPath() + "' -n 100 -d '" + data + "' >/dev/full", dir.Path().string());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "scornsmith-cli: standard output: No space left on device\n");
}

}  // namespace
}  // namespace scornsmith
