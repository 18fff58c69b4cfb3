// pack, unpack and info as a user runs them, with wrong arguments too.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/insult_data.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

using testing::RunCli;
using testing::TempDir;

// Drives the pack, unpack and info commands through the command-line tool and compares exit
// status, output and the files written. Word lists are written into a temporary directory, packed
// to a data file, then read back either by the tool or directly through InsultData. Googletest
// builds a new fixture for each test, so files left by one test do not reach another. Failures are
// held in a table of arguments, status and message.
class DataCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(DataCommandsTest, PackReadsADirectoryInNameOrderAndUnpackRoundTrips) {
  std::filesystem::create_directory(dir / "lists");
  dir.WriteFile("lists/b.words", "[1]\r\nclay-brained\r\n\\#hash\r\n");
  dir.WriteFile("lists/a.words", "# first\n[0]\nlumpish\ncaf\xC3\xA9\n\\ padded \n\\\n");
  dir.WriteFile("lists/notes.txt", "not a word list");
  const auto packed = RunCli({"pack", dir / "lists", "-o", dir / "out.dat"});
  ASSERT_EQ(packed.status, 0) << packed.err;

  // Loading through InsultData checks the packed bytes without relying on unpack, which is tested
  // further down.
  InsultData store;
  FileException error;
  ASSERT_TRUE(store.Load(dir / "out.dat", &error));
  EXPECT_EQ(store.GetList(0), (WordList{"lumpish", "caf\xE9", " padded ", ""}));
  EXPECT_EQ(store.GetList(1), (WordList{"clay-brained", "#hash"}));

  const auto unpacked = RunCli({"unpack", dir / "out.dat", "-o", dir / "back.words"});
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  ASSERT_EQ(RunCli({"pack", dir / "back.words", "-o", dir / "again.dat"}).status, 0);
  InsultData again;
  ASSERT_TRUE(again.Load(dir / "again.dat", &error));
  // Comparing the keys first catches a list that was added on the way; the loop visits only the
  // keys of the first file.
  EXPECT_EQ(again.Keys(), store.Keys());
  for (ListKey key : store.Keys()) EXPECT_EQ(again.GetList(key), store.GetList(key));
}

TEST_F(DataCommandsTest, InfoDescribesCurrentAndObsoleteFiles) {
  dir.WriteFile("w.words", "[0]\na\nb\n[11]\nc\n");
  ASSERT_EQ(RunCli({"pack", dir / "w.words", "-o", dir / "w.dat"}).status, 0);
  // Running inside the directory lets info be given the bare name, which it repeats as its first
  // output line.
  const auto info = RunCli({"info", "w.dat"}, dir.Path());
  EXPECT_EQ(info.status, 0);
  EXPECT_EQ(info.out,
            "w.dat\n  format version 3 (current)\n  2 lists\n"
            "  key 0: 2 words (Shakespearean, slot 1 of 3)\n"
            "  key 11: 1 word (Arabian, slot 5 of 5)\n");

  // The explicit length 6 is needed because the string holds a zero byte, where a plain literal
  // would end.
  dir.WriteFile("old.dat", std::string("\x02\x00junk", 6));
  const auto old = RunCli({"info", "old.dat"}, dir.Path());
  // For info an obsolete version is a result to report, with status 0; unpack fails with status 1
  // on such a file.
  EXPECT_EQ(old.status, 0);
  EXPECT_NE(old.out.find("format version 2: obsolete or incompatible"), std::string::npos);
}

TEST_F(DataCommandsTest, FailuresAreOneLineWithTheFileAndAnExitStatus) {
  // The character that Windows-1252 lacks stands on the third line, hence "bad.words:3" in the
  // expected message.
  dir.WriteFile("bad.words", "[0]\nfine\n\xE2\x98\x83\n");
  // Passing this one file twice defines key 0 twice, so both places in the message read
  // dup.words:1.
  dir.WriteFile("dup.words", "[0]\nx\n");
  dir.WriteFile("cut.dat", std::string("\x03\x00\x01\x00\x00\x00\x07", 7));
  dir.WriteFile("old.dat", std::string("\x02\x00", 2));
  const testing::FailureCase cases[] = {
      {"unknown command", {"frobnicate"}, 2, "scornsmith-cli: unknown command 'frobnicate'"},
      {"pack without output",
       {"pack", "bad.words"},
       2,
       "scornsmith-cli: pack: no output file given (-o FILE)"},
      {"pack without input",
       {"pack", "-o", "x.dat"},
       2,
       "scornsmith-cli: pack: no word-list files given"},
      {"option without value",
       {"pack", "bad.words", "-o"},
       2,
       "scornsmith-cli: pack: option '-o' needs a value"},
      {"a character outside the code page",
       {"pack", "bad.words", "-o", "x.dat"},
       1,
       "scornsmith-cli: bad.words:3: invalid UTF-8 or a character that Windows-1252 cannot hold"},
      {"a key in two files",
       {"pack", "dup.words", "dup.words", "-o", "x.dat"},
       1,
       "scornsmith-cli: dup.words:1: key 0 is already defined in dup.words:1"},
      {"a missing input",
       {"pack", "none.words", "-o", "x.dat"},
       1,
       "scornsmith-cli: none.words: No such file or directory"},
      {"a missing data file",
       {"unpack", "none.dat", "-o", "-"},
       1,
       "scornsmith-cli: none.dat was not found."},
      {"a cut data file",
       {"info", "cut.dat"},
       1,
       "scornsmith-cli: An attempt was made to access cut.dat past its end."},
      {"an obsolete data file",
       {"unpack", "old.dat", "-o", "-"},
       1,
       "scornsmith-cli: old.dat: obsolete or incompatible data file (not format version 3)"},
      {"an output in a missing directory",
       {"pack", "dup.words", "-o", "no/such/dir.dat"},
       1,
       std::string("scornsmith-cli: no/such/dir.dat ") + testing::kMissingDirectoryText},
  };
  for (const auto& c : cases) {
    testing::ExpectFailure(c, dir.Path());
    // No failing case may leave an output file behind. The cases share one directory, so a
    // leftover x.dat would also fail the cases after it.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.dat")) << c.name;
  }
}

TEST_F(DataCommandsTest, HelpAndVersionGoToStandardOutput) {
  const auto help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("scornsmith-cli pack INPUT... -o FILE"), std::string::npos);
  const auto version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("scornsmith-cli ", 0), 0u);
  EXPECT_NE(version.out.find("\nCopyright (c) 2026 The Scornsmith developers\n"),
            std::string::npos);
  EXPECT_NE(version.out.find("MIT License"), std::string::npos) << version.out;
}

#ifdef _WIN32
// The version resource, which Explorer shows under Properties, Details, says what --version says.
TEST_F(DataCommandsTest, VersionResourceCarriesTheCopyrightAndLicenceOfVersion) {
  const std::wstring program = std::filesystem::path(testing::CliPath()).wstring();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  // VerQueryValueW returns pointers into this block, so it must outlive every lookup.
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));
  const auto value = [&](const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    // The string table is chosen by its language and code-page key. A resource filed under another
    // key yields empty strings, and the comparisons below fail.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &text, &length)) return std::string();
    // The reported length can count the terminating null, so the text is cut at the first null
    // within it.
    const std::wstring wide(static_cast<const wchar_t*>(text),
                            wcsnlen(static_cast<const wchar_t*>(text), length));
    return std::string(wide.begin(), wide.end());
  };
  const auto version = RunCli({"--version"});
  ASSERT_EQ(version.status, 0);
  // Both offsets point just past a line feed. With "a\nbc\nd", second is 2 and third is 5, and the
  // length 5 - 2 - 1 = 2 gives "bc" without its line feed.
  const std::size_t second = version.out.find('\n') + 1;
  const std::size_t third = version.out.find('\n', second) + 1;
  EXPECT_EQ(value(L"LegalCopyright"), version.out.substr(second, third - second - 1));
  EXPECT_EQ(value(L"Comments"), version.out.substr(third, version.out.find('\n', third) - third));
}
#endif

}  // namespace
}  // namespace scornsmith
