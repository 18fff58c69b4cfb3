// Printing insults with scornsmith-cli: the text for a seed, styles, options, where the data
// file is found, and every failure as one line with an exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/code_page.h"
#include "data/insult_data.h"
#include "engine/insult_engine.h"
#include "engine/random.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;
using testing::CliPath;
using testing::CliResult;
using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;

class GenerateTest : public ::testing::Test {
 protected:
  // A current data file whose keys first to last each hold ten words "k<key>w<position>",
  // except two Windows-1252 words in the Shakespearean lists: key 0 position 1 is "café" and key
  // 1 position 7 is the euro sign.
  std::string WriteDataFile(const std::string& path, ListKey first = 0, ListKey last = 11,
                            const std::string& prefix = "k") const {
    InsultData store;
    for (ListKey key = first; key <= last; ++key) {
      WordList words;
      for (int i = 0; i < 10; ++i)
        words.push_back(prefix + std::to_string(key) + "w" + std::to_string(i));
      if (key == 0) words[1] = "caf\xE9";
      if (key == 1) words[7] = "\x80";
      store.SetList(key, words);
    }
    FileException error;
    EXPECT_TRUE(store.Save(path, &error)) << error.GetErrorMessage();
    return path;
  }

  // Runs a shell command line in cwd, capturing standard error, and standard output unless
  // stdoutTo names another target for it.
  CliResult RunShell(const std::string& commandLine, const fs::path& cwd,
                     std::string stdoutTo = "") const {
    const std::string out = dir / "shell.out";
    const std::string err = dir / "shell.err";
    if (stdoutTo.empty()) stdoutTo = out;
    const std::string full =
        "cd '" + cwd.string() + "' && " + commandLine + " >'" + stdoutTo + "' 2>'" + err + "'";
#ifdef _WIN32
    (void)full;
    return {};  // no POSIX shell: the tests that need one are skipped
#else
    const int status = std::system(full.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
#endif
  }

  TempDir dir;
};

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
      {{"--style=modern", "--seed", "1", "--lowercase"}, "you k3w1 k4w7 k5w4 k6w0\n"},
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

TEST_F(GenerateTest, OutputIsTheEngineTextForTheSeed) {
  const std::string data = WriteDataFile(dir / "w.dat");
  InsultEngine engine;
  FileException error;
  ASSERT_TRUE(engine.LoadData(data, &error));
  engine.SetStyle(kArabianStyle);
  SeedRandom(4294967295u);
  std::string expected = engine.Generate(32767, true);
  std::string lines;
  for (const char c : expected) {
    if (c != '\r') lines += c;
  }
  expected = Cp1252ToUtf8(lines);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const CliResult result =
        RunCli({"-s", "arabian", "-n", "32767", "--seed", "4294967295", "--data", data});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.size(), expected.size());
    EXPECT_TRUE(result.out == expected);
  }
  const CliResult other = RunCli({"-s", "arabian", "-n", "32767", "--seed", "2", "-d", data});
  EXPECT_NE(other.out, expected);
}

TEST_F(GenerateTest, WithoutASeedOrSubcommandPrintsOneShakespeareanInsult) {
  WriteDataFile(dir / "insultdata.dat");
  const CliResult result = RunCli({}, dir.Path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(std::regex_match(result.out, std::regex("Thou \\S+ \\S+ k2w[0-9]\n"))) << result.out;
}

TEST_F(GenerateTest, CombinationsPrintTheStylesLabel) {
  const std::string data = WriteDataFile(dir / "w.dat");
  struct Case {
    const char* style;
    const char* out;
  };
  const Case cases[] = {
      {"arabian", "99,999 combinations available\n"},
      {"shakespearean", "999 combinations available\n"},
      {"modern", "9,999 combinations available\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const CliResult result = RunCli({"--combinations", "-s", c.style, "-d", data});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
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
  const Case cases[] = {
      {"installed", elsewhere, "-s modern --seed 1",
       "You installed3w1 installed4w7 installed5w4 installed6w0\n"},
      {"current directory first", here, "-s modern --seed 1",
       "You here3w1 here4w7 here5w4 here6w0\n"},
      {"given first", here, "-s modern --seed 1 -d " + given,
       "You given3w1 given4w7 given5w4 given6w0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunShell("'" + program + "' " + c.args, c.cwd);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
  }

  // The built program has no installed tree beside it: the bare name is reported.
  const CliResult none = RunCli({}, elsewhere.string());
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "scornsmith-cli: insultdata.dat was not found.\n");
  EXPECT_EQ(none.out, "");
}

TEST_F(GenerateTest, FailuresAreOneLineWithTheFileAndNoInsults) {
  const std::string data = WriteDataFile(dir / "w.dat");
  const std::string shakespeareanOnly = WriteDataFile(dir / "partial.dat", 0, 2);
  const std::string old = dir.WriteFile("old.dat", std::string("\x02\x00", 2));
  const std::string cut = WriteDataFile(dir / "cut.dat");
  fs::resize_file(cut, fs::file_size(cut) / 2);
  const std::string missing = dir / "missing.dat";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;  // the first line of standard error
  };
  const Case cases[] = {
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
      {"count without value", {"-d", data, "-n"}, 2, "scornsmith-cli: option -n needs a value"},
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
       "scornsmith-cli: unknown style 'klingon' (choose arabian, shakespearean or modern)"},
      {"unknown option", {"--loud"}, 2, "scornsmith-cli: generate: unknown argument '--loud'"},
      {"flag with value",
       {"--lowercase=yes"},
       2,
       "scornsmith-cli: option --lowercase takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(GenerateTest, AFailedWriteIsAnError) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device";
#endif
  const std::string data = WriteDataFile(dir / "w.dat");
  const CliResult result =
      RunShell("'" + CliPath() + "' -n 100 -d '" + data + "'", dir.Path(), "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "scornsmith-cli: standard output: No space left on device\n");
}

}  // namespace
}  // namespace scornsmith
