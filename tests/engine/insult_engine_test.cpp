// The engine over real data files: what it holds after LoadData for each state of the file,
// a read that breaks off, and the forwarding to each style's own generator.
#include "engine/insult_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/insult_data.h"
#include "engine/random.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;

// Loads small data files through InsultEngine and checks the return value, version flag, error
// record, load outcome and generated text against each other. SetUp gives each test a directory of
// its own and TearDown removes it. Good files come from the store's own Save; bad ones are raw
// bytes or a saved file cut short. Each generated word names its key and its position, so a text
// shows which list and which draw it came from.
class InsultEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::MakeUnique("engine_test.");
    // A fatal failure in SetUp makes gtest skip the test body. With an empty dir, dir / name would
    // be a relative path and the files would land in the current directory.
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failed removal here instead of throwing, so cleanup
    // does not decide the test's result.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // A current data file: keys 0 to keys - 1 with words "k<key>w0", "k<key>w1", ...; key k
  // holds k + 2 words, so each style has a count of its own. The lists are stored in key order.
  std::string WriteDataFile(const std::string& name = "insultdata.dat", ListKey keys = 12) {
    InsultData store;
    for (ListKey key = 0; key < keys; ++key) {
      WordList words;
      for (ListKey i = 0; i < key + 2; ++i) {
        // Appended, not "k" + text: GCC 12 warns falsely (-Wrestrict) of the insert that inlines.
        words.push_back(
            std::string("k").append(std::to_string(key)).append("w").append(std::to_string(i)));
      }
      store.SetList(key, words);
    }
    const std::string path = (dir / name).string();
    FileException error;
    // ASSERT_TRUE needs a function that returns void, so a failed save is recorded here and the
    // path is returned all the same.
    EXPECT_TRUE(store.Save(path, &error)) << error.GetErrorMessage();
    return path;
  }

  std::string WriteBytes(const std::string& name, const std::string& bytes) {
    const std::string path = (dir / name).string();
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a caller loads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static void Truncate(const std::string& path, std::uintmax_t size) {
    fs::resize_file(path, size);
  }

  fs::path dir;
};

// The Shakespearean lists are k0 (2 words), k1 (3), k2 (4): 2 * 3 * 4 - 1 combinations.
constexpr std::int64_t kShakespeareanCount = 23;

TEST_F(InsultEngineTest, HoldsWhatEachStateOfTheFileGives) {
  struct Case {
    const char* name;
    std::string path;
    bool loaded;
    bool versionOk;
    DataLoadOutcome::Result outcome;
    int cause;  // of the file-error record
    const char* message;
  };
  const std::string current = WriteDataFile();
  // The length 2 is needed because the literal holds a null byte, at which a plain C string would
  // end. Nothing follows these two bytes, yet no end-of-file error is expected: an obsolete file
  // is given up before any list is read.
  const std::string otherVersion = WriteBytes("v2.dat", std::string("\x02\x00", 2));
  const std::string missing = (dir / "missing.dat").string();
  const Case cases[] = {
      {"current", current, true, true, DataLoadOutcome::Result::loaded, FileException::none, ""},
      {"other version", otherVersion, true, false, DataLoadOutcome::Result::obsolete,
       FileException::none, ""},
      {"missing", missing, false, false, DataLoadOutcome::Result::notOpened,
       FileException::fileNotFound, " was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InsultEngine engine;
    FileException error(FileException::none, -1, "");
    EXPECT_EQ(engine.LoadData(c.path, &error), c.loaded);
    EXPECT_EQ(engine.DataVersionOk(), c.versionOk);
    EXPECT_EQ(error.cause, c.cause);
    EXPECT_EQ(engine.LoadOutcome().result, c.outcome);
    if (c.cause != FileException::none) {
      EXPECT_EQ(error.GetErrorMessage(), c.path + c.message);
      // The outcome keeps its own copy of the failure, which must read the same as the record the
      // caller passed in.
      EXPECT_EQ(engine.LoadOutcome().error.Message(), c.path + c.message);
    } else {
      EXPECT_EQ(engine.LoadOutcome().error.Message(), "");
    }
    engine.SetStyle(kShakespeareanStyle);
    engine.Seed(1);
    if (c.versionOk) {
      EXPECT_EQ(engine.CombinationCount(), kShakespeareanCount);
      // Draws 41, 18467, 6334 over lists of 2, 3 and 4 words.
      EXPECT_EQ(engine.Generate(1, true), "Thou k0w1 k1w2 k2w2\r\n");
    } else {
      // An obsolete file counts as loaded but leaves the lists as empty as a missing one does. An
      // empty list counts as one choice, so the result is 1 * 1 * 1 - 1 = 0.
      EXPECT_EQ(engine.CombinationCount(), 0);
      EXPECT_EQ(engine.Generate(1, true), "Thou ???? ???? ????\r\n");
    }
  }
}

TEST_F(InsultEngineTest, WithoutANameReadsInsultdataDatInTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  // The current directory belongs to the whole process. The checks below are EXPECTs, which carry
  // on after a failure, so the line that restores it is still reached.
  fs::current_path(dir);
  InsultEngine missing;
  FileException error(FileException::none, -1, "");
  EXPECT_FALSE(missing.LoadData(&error));
  EXPECT_EQ(error.cause, FileException::fileNotFound);
  EXPECT_EQ(error.GetErrorMessage(), "insultdata.dat was not found.");

  // The helper's default file name is the one that LoadData looks for when it gets no path.
  WriteDataFile();
  InsultEngine present;
  EXPECT_TRUE(present.LoadData(&error));
  EXPECT_TRUE(present.DataVersionOk());
  fs::current_path(before);
}

TEST_F(InsultEngineTest, AReadThatBreaksOffLeavesWorkingEmptyGenerators) {
  const std::string full = WriteDataFile("full.dat");
  // The string is there in full with 32767 bytes, one over the limit in the expected message, so
  // the load must fail on the length and not on the end of the file.
  std::string oversized = std::string("\x03\x00", 2) + std::string("\x01\x00\x00\x00", 4) +
                          std::string(4, '\0') + std::string("\x01\x00\x00\x00", 4) +
                          "\xFF\xFF\x7F" + std::string(32767, 'x');
  struct Case {
    const char* name;
    std::string path;
    int cause;
    // The record can only name a general cause for an overlong string, while the outcome's text,
    // in failure, states the limit. For a cut file the two are equal.
    std::string record;
    std::string failure;
  };
  // Cut inside the third list (key 2): keys 0 and 1 were complete and must not survive either.
  const auto twoLists = fs::file_size(WriteDataFile("two.dat", 2));
  const auto threeLists = fs::file_size(WriteDataFile("three.dat", 3));
  const std::string cut = WriteDataFile("cut.dat");
  // Lists are stored in key order, so the two sizes mark where the list of key 2 begins and ends
  // in the larger file, and their midpoint falls inside it.
  Truncate(cut, (twoLists + threeLists) / 2);
  const std::string oversizedPath = WriteBytes("long.dat", oversized);
  const Case cases[] = {
      {"cut short", cut, FileException::endOfFile,
       "An attempt was made to access " + cut + " past its end.",
       "An attempt was made to access " + cut + " past its end."},
      {"string too long", oversizedPath, FileException::genericException,
       "An unknown error occurred while accessing " + oversizedPath + ".",
       oversizedPath +
           " holds a string longer than the 32,766 bytes that the data file format allows."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InsultEngine engine;
    FileException error(FileException::none, -1, "");
    EXPECT_FALSE(engine.LoadData(c.path, &error));
    EXPECT_FALSE(engine.DataVersionOk());
    EXPECT_EQ(error.cause, c.cause);
    EXPECT_EQ(error.fileName, c.path);
    EXPECT_EQ(error.GetErrorMessage(), c.record);
    EXPECT_EQ(engine.LoadOutcome().result, DataLoadOutcome::Result::brokenOff);
    EXPECT_EQ(engine.LoadOutcome().error.Message(), c.failure);
    // Indexed by StyleIndex: Arabian with five slots, Shakespearean with three, Modern with four.
    const char* empty[] = {"may ???? ???? ???? ???? ????\r\n", "thou ???? ???? ????\r\n",
                           "you ???? ???? ???? ????\r\n"};
    for (StyleIndex style = 0; style < kStyleCount; ++style) {
      engine.SetStyle(style);
      EXPECT_EQ(engine.CombinationCount(), 0);
      EXPECT_EQ(engine.CurrentText(), "(List empty)");
      const std::string text = engine.Generate(1, false);
      EXPECT_EQ(text, empty[style]);
      EXPECT_EQ(engine.HistorySize(), 1);
      EXPECT_EQ(engine.Back(), "(At limit)");
      // Back has nothing before the only text and answers with the limit text; Forward must then
      // still return the text itself.
      EXPECT_EQ(engine.Forward(), text);
    }
  }
  // The file as it was before the cut loads fully: the failure was the cut, not the fixture.
  InsultEngine engine;
  FileException error;
  EXPECT_TRUE(engine.LoadData(full, &error));
  EXPECT_TRUE(engine.DataVersionOk());
}

TEST_F(InsultEngineTest, EachStyleHasItsOwnListsAndHistory) {
  InsultEngine engine;
  FileException error;
  ASSERT_TRUE(engine.LoadData(WriteDataFile(), &error));

  // Arabian k7..k11 hold 9..13 words, Modern k3..k6 hold 5..8.
  const std::int64_t counts[] = {9LL * 10 * 11 * 12 * 13 - 1, kShakespeareanCount,
                                 5LL * 6 * 7 * 8 - 1};
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    engine.SetStyle(style);
    // The products differ (154439, 23 and 1679), so a style that read another's keys would show
    // here.
    EXPECT_EQ(engine.CombinationCount(), counts[style]) << style;
  }

  engine.SetStyle(kShakespeareanStyle);
  const std::string text = engine.Generate(3, true);
  // One call adds one history entry, however many insults it composes.
  EXPECT_EQ(engine.HistorySize(), 1);
  engine.SetStyle(kArabianStyle);
  EXPECT_EQ(engine.HistorySize(), 0);
  EXPECT_EQ(engine.CurrentText(), "(List empty)");
  // The state is 3 with no text or a single one, where both ends meet, 2 at the newer of two texts
  // and 1 at the older.
  EXPECT_EQ(engine.HistoryState(), 3);
  engine.Generate(1, true);
  engine.Generate(1, true);
  EXPECT_EQ(engine.HistoryState(), 2);
  EXPECT_EQ(engine.Back().substr(0, 4), "May ");
  EXPECT_EQ(engine.HistoryState(), 1);
  engine.SetStyle(kShakespeareanStyle);
  // Returning to a style must find its text and position untouched by what the other style
  // generated.
  EXPECT_EQ(engine.CurrentText(), text);
  EXPECT_EQ(engine.HistorySize(), 1);
  EXPECT_EQ(engine.HistoryState(), 3);
}

TEST_F(InsultEngineTest, AnswersBeforeLoadDataWithoutFailing) {
  InsultEngine engine;
  EXPECT_FALSE(engine.DataVersionOk());
  EXPECT_EQ(engine.Generator(kArabianStyle), nullptr);
  engine.SetStyle(kModernStyle);
  // No generator exists yet, so the text is empty and nothing enters the history. After a failed
  // load the generators do exist, and they print question marks.
  EXPECT_EQ(engine.Generate(1, true), "");
  EXPECT_EQ(engine.CurrentText(), "(List empty)");
  EXPECT_EQ(engine.Back(), "(At limit)");
  EXPECT_EQ(engine.Forward(), "(At limit)");
  EXPECT_EQ(engine.CombinationCount(), 0);
  EXPECT_EQ(engine.HistoryState(), 3);
  EXPECT_EQ(engine.HistorySize(), 0);
}

}  // namespace
}  // namespace scornsmith
