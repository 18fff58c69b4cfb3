/*
 * Builds data files byte by byte in a temporary directory, loads them into an InsultData store and
 * checks the lists, the version flag and the errors that come out. Failures arrive in two ways: a
 * file that cannot be opened makes Load or Save return false and fills the FileException record,
 * while content that breaks the format throws ArchiveException. Replaced global allocation
 * operators record the largest request while a flag is on, which the test of hostile counts uses
 * to bound what a load allocates. The saving tests read the result back, and check that a failed
 * save leaves the old file as it was.
 */
#include "data/insult_data.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "data/archive.h"
#include "data/code_page.h"
#include "data/data_bytes.h"
#include "data/exceptions.h"
#include "support/platform.h"
#include "support/temp_dir.h"

// The largest single allocation made while tracking is on, to show that hostile counts and
// lengths never make the reader allocate more than the file could hold.
namespace {
// On only around the load being measured, so that building the test data does not count. Both
// atomics are constant-initialized, so the operators below can read them even for allocations made
// before main.
std::atomic<bool> trackAllocations{false};
// Only ever grows inside operator new, so a test must set it back to 0 before each measurement.
std::atomic<std::size_t> largestAllocation{0};
}  // namespace

// The replacement pairs malloc with free, which GCC cannot see through the inlined operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (trackAllocations && size > largestAllocation) largestAllocation = size;
  // malloc(0) may return null, which would look like exhausted memory here, yet operator new must
  // give a non-null pointer for size 0; hence the request for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free. The default array forms forward to these operators, so array allocations are counted and
// released the same way.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace scornsmith {
namespace {

using testing::CurrentDirectory;
using testing::DataBytes;
using testing::TempDir;

// GoogleTest builds a new fixture object for each test, so neither the directory nor the error
// record carries anything over from one test to the next.
class InsultDataTest : public ::testing::Test {
 protected:
  // Loads bytes written to a file and returns the store's lists as key -> words.
  std::string WriteData(const std::string& bytes, const std::string& name = "insultdata.dat") {
    // The default name is the one that Load opens when it is given none, so a test that first
    // makes the directory current can call Load with just the error record. Writing the same name
    // again replaces the bytes, which the table tests rely on from row to row.
    return dir.WriteFile(name, bytes);
  }

  TempDir dir;
  // Starts with cause none, so a different cause seen after a call was put there by that call.
  FileException error{FileException::none, -1, ""};
};

TEST_F(InsultDataTest, NewStoreIsEmptyAndNotCurrent) {
  const InsultData store;
  // A key that was never set gives an empty list instead of an error, so GetList alone cannot tell
  // a missing key from a list without words; Keys can.
  EXPECT_TRUE(store.GetList(0).empty());
  EXPECT_FALSE(store.IsCurrentVersion());
}

TEST_F(InsultDataTest, LoadsWellFormedFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    bool versionOk;
    std::map<ListKey, WordList> lists;
  };
  // The layout is a two-byte version word, a four-byte list count, then for each list a four-byte
  // key, a four-byte signed word count and the words. A count of zero or below means nothing
  // follows, as with key 6 and its count of -3. In the last row the version word differs, so Load
  // still returns true, but it reads no lists and the version flag stays false.
  const Case cases[] = {
      {"no lists", DataBytes().Header(0).Str(), true, {}},
      {"a negative list count is no lists", DataBytes().Header(-7).Str(), true, {}},
      {"two lists",
       DataBytes().Header(2).List(0, "lumpish", "").List(7, "the fleas of").Str(),
       true,
       {{0, {"lumpish", ""}}, {7, {"the fleas of"}}}},
      {"a repeated key keeps the later list",
       DataBytes().Header(2).List(5, "first").List(5, "second", "third").Str(),
       true,
       {{5, {"second", "third"}}}},
      {"zero and negative word counts give empty lists",
       DataBytes().Header(2).List(4).U32(6).I32(-3).Str(),
       true,
       {{4, {}}, {6, {}}}},
      {"bytes after the last list are ignored",
       DataBytes().Header(1).List(1, "x").Raw("\xFF\xFF garbage").Str(),
       true,
       {{1, {"x"}}}},
      {"another version reads nothing after its version word",
       DataBytes().U16(2).I32(1).List(0, "old").Str(),
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InsultData store;
    ASSERT_TRUE(store.Load(WriteData(c.bytes), &error));
    EXPECT_EQ(store.IsCurrentVersion(), c.versionOk);
    std::map<ListKey, WordList> got;
    // Collecting the lists through Keys makes an unexpected key show up as a difference, and keeps
    // keys 4 and 6, whose lists are empty, apart from keys that are absent.
    for (ListKey key : store.Keys()) got[key] = store.GetList(key);
    EXPECT_EQ(got, c.lists);
  }
}

TEST_F(InsultDataTest, ReadsWideTextAsWindows1252UpToItsFirstNul) {
  // The stored form of a word, written as UTF-16LE behind the wide-text marker, with a NUL
  // character and junk after it.
  const std::string plain = "\x80uro \xE9t\xE9";
  // Scrambled with the build's own key, because that is the key Load unscrambles with.
  const std::string stored = EncodeListString(plain, build::kDataKey);
  std::string wide;
  // Each stored byte is widened through the code page, not just zero-extended: a byte 0x80 is
  // U+20AC and goes out as AC 20. The NUL is added as a counted string because a literal holding
  // it would end there.
  for (const char c : stored + std::string(1, '\0') + "junk") {
    const char32_t code = Cp1252ToCodePoint(static_cast<unsigned char>(c));
    wide += static_cast<char>(code & 0xFF);
    wide += static_cast<char>(code >> 8);
  }
  // The length after the marker counts UTF-16 units, not bytes, hence the division by 2. It fits
  // in one byte because the text is short: 8 characters, the terminator, the NUL and 4 letters of
  // junk make 14 units, plus one for each escape.
  const std::string bytes = DataBytes()
                                .Header(1)
                                .U32(3)
                                .I32(1)
                                .Raw("\xFF\xFE\xFF")
                                .Raw(std::string(1, static_cast<char>(wide.size() / 2)))
                                .Raw(wide)
                                .Str();
  InsultData store;
  ASSERT_TRUE(store.Load(WriteData(bytes), &error));
  EXPECT_EQ(store.GetList(3), WordList{plain});
}

TEST_F(InsultDataTest, ReadThatBreaksOffKeepsCompletedListsAndNamesTheFile) {
  const DataBytes full = DataBytes().Header(3).List(0, "one").List(1, "two").List(2, "three");
  // The word "three" takes at least six stored bytes, five letters and the terminator, so dropping
  // three still leaves the cut inside it.
  const std::size_t cut = full.Str().size() - 3;  // inside the third list's word
  // Load without a name opens the default file in the current directory, so the message checked
  // below holds the bare file name and not a temporary path.
  CurrentDirectory cwd(dir.Path());
  WriteData(full.Truncated(cut));
  InsultData store;
  try {
    store.Load(&error);
    FAIL() << "a cut file must not load";
  } catch (const ArchiveException& failure) {
    EXPECT_EQ(failure.cause, ArchiveException::endOfFile);
    EXPECT_EQ(failure.GetErrorMessage(),
              "An attempt was made to access insultdata.dat past its end.");
  }
  EXPECT_EQ(store.GetList(0), WordList{"one"});
  EXPECT_EQ(store.GetList(1), WordList{"two"});
  EXPECT_TRUE(store.GetList(2).empty());
  // The version word was read and was right, but the flag stays false because the read did not
  // finish. A caller can thus tell these partial lists from a complete load.
  EXPECT_FALSE(store.IsCurrentVersion());
}

TEST_F(InsultDataTest, HostileCountsAndLengthsEndBeforeAnyLargeAllocation) {
  struct Case {
    const char* name;
    std::string bytes;
    int cause;
  };
  // Counts fail in two ways. 0x7FFFFFFF is over the limit and is refused outright, while 1 << 20
  // words is 1,048,576, exactly the limit, so the read goes on until the bytes run out. Lengths
  // widen in steps: FF announces 16 bits, FF FF in those announces 32 bits, and FF FF FF 7F is
  // then 0x7FFFFFFF. In the last row FF 7F is 32767, one more than the longest stored string, and
  // all its bytes are present, so only the length can be at fault.
  const Case cases[] = {
      {"a cut version word", "\x03", ArchiveException::endOfFile},
      {"a list count past the end", DataBytes().Header(1 << 20).Str(), ArchiveException::endOfFile},
      {"a huge list count", DataBytes().Header(0x7FFFFFFF).Str(), ArchiveException::tooManyLists},
      {"a word count past the end",
       DataBytes()
           .Header(1)
           .U32(0)
           .I32(1 << 20)
           .Raw("\x01"
                "A")
           .Str(),
       ArchiveException::endOfFile},
      {"a huge word count",
       DataBytes()
           .Header(1)
           .U32(0)
           .I32(0x7FFFFFFF)
           .Raw("\x01"
                "A")
           .Str(),
       ArchiveException::tooManyWords},
      {"a 32-bit length past the end",
       DataBytes().Header(1).U32(0).I32(1).Raw("\xFF\xFF\xFF\xFF\xFF\xFF\x7F").Str(),
       ArchiveException::endOfFile},
      {"a wide length past the end",
       DataBytes().Header(1).U32(0).I32(1).Raw("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F").Str(),
       ArchiveException::endOfFile},
      {"a wide prefix nested in a wide prefix",
       DataBytes().Header(1).U32(0).I32(1).Raw("\xFF\xFE\xFF\xFF\xFE\xFF\x01").Str(),
       ArchiveException::nestedWideString},
      {"a string longer than the format allows",
       DataBytes().Header(1).U32(0).I32(1).Raw("\xFF\xFF\x7F").Raw(std::string(0x7FFF, 'a')).Str(),
       ArchiveException::badString},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteData(c.bytes);
    InsultData store;
    // The path, the bytes and the store exist by now, so what is measured is the load itself. The
    // reset comes before the flag so that the value of the previous row cannot leak into this one.
    largestAllocation = 0;
    trackAllocations = true;
    try {
      store.Load(path, &error);
      // Not FAIL, which would return from the test with tracking still on.
      ADD_FAILURE() << "must not load";
    } catch (const ArchiveException& failure) {
      EXPECT_EQ(failure.cause, c.cause);
      EXPECT_EQ(failure.fileName, path);
    }
    trackAllocations = false;
    // The bound grows with the file, not with the counts it claims: the one-byte file may cause no
    // request larger than 1 + kBufferSize bytes.
    EXPECT_LE(largestAllocation, c.bytes.size() + Archive::kBufferSize);
  }
}

// A word costs the store far more than its smallest stored form, so a data file may hold at
// most kMaxDataFileWords words in all: more is refused before it is read, on loading and saving.
TEST_F(InsultDataTest, NoMoreWordsThanTheFormatAllows) {
  // The smallest stored word: a length of 1 and the scrambled terminator, which is 0 XOR the key's
  // first character. At two bytes a word, the full limit makes a file body of 2,097,152 bytes.
  const std::string emptyWord = "\x01" + std::string(1, build::kDataKey[0]);
  std::string limit;
  for (std::size_t i = 0; i < kMaxDataFileWords; ++i) limit += emptyWord;
  const auto count = static_cast<std::int32_t>(kMaxDataFileWords);
  struct Case {
    const char* name;
    std::string bytes;
    int cause;  // none: it loads
  };
  // The second row supplies one word fewer than it claims, yet must fail with tooManyWords and not
  // endOfFile, which shows that the count is checked before the words are read. The third row
  // shows that the limit covers all words in the file: the later list 0 would leave a single word
  // in the store, but the words it replaces still count.
  const Case cases[] = {
      {"as many empty words as allowed", DataBytes().Header(1).U32(0).I32(count).Raw(limit).Str(),
       ArchiveException::none},
      {"one more claimed", DataBytes().Header(1).U32(0).I32(count + 1).Raw(limit).Str(),
       ArchiveException::tooManyWords},
      {"the limit passed by a list replacing another",
       DataBytes().Header(2).U32(0).I32(count).Raw(limit).List(0, "more").Str(),
       ArchiveException::tooManyWords},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteData(c.bytes);
    InsultData store;
    try {
      EXPECT_TRUE(store.Load(path, &error));
      // Catches a row that was expected to fail but loaded.
      EXPECT_EQ(c.cause, ArchiveException::none);
      EXPECT_EQ(store.GetList(0).size(), kMaxDataFileWords);
    } catch (const ArchiveException& failure) {
      EXPECT_EQ(failure.cause, c.cause);
      EXPECT_EQ(failure.GetErrorMessage(),
                path + " holds more than the 1,048,576 words that the data file format allows.");
    }
  }

  InsultData store;
  // These are 1,048,576 empty words, so the limit is reached exactly and the single word of list 1
  // passes it. Neither list is too long alone; Save must add them up.
  store.SetList(0, WordList(kMaxDataFileWords));
  store.SetList(1, {"one too many"});
  try {
    store.Save(dir / "big.dat", &error);
    ADD_FAILURE() << "must not save";
  } catch (const ArchiveException& failure) {
    EXPECT_EQ(failure.cause, ArchiveException::tooManyWords);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "big.dat"));
}

TEST_F(InsultDataTest, FailedOpenFillsTheRecordAndKeepsTheStore) {
  CurrentDirectory cwd(dir.Path());
  InsultData store;
  // A missing file is an ordinary result, reported by false and the record, not by an exception.
  ASSERT_FALSE(store.Load(&error));
  EXPECT_EQ(error.cause, FileException::fileNotFound);
  EXPECT_EQ(error.fileName, "insultdata.dat");
  EXPECT_EQ(error.GetErrorMessage(), "insultdata.dat was not found.");
  EXPECT_FALSE(store.IsCurrentVersion());

  // A store that loaded keeps its lists when the file has gone by the next load.
  WriteData(DataBytes().Header(1).List(2, "kept").Str(), "other.dat");
  ASSERT_TRUE(store.Load("other.dat", &error));
  EXPECT_EQ(store.FileName(), "other.dat");
  std::filesystem::remove("other.dat");
  // The store remembers the name of its last successful load, so this call tries other.dat again
  // and not the default file.
  EXPECT_FALSE(store.Load(&error));
  EXPECT_EQ(error.fileName, "other.dat");
  EXPECT_EQ(store.GetList(2), WordList{"kept"});
  EXPECT_TRUE(store.IsCurrentVersion());

  struct Case {
    const char* name;
    std::string path;
    int cause;
  };
  // An ordinary file, so that the path plain/insultdata.dat in the table below uses it as if it
  // were a directory.
  dir.WriteFile("plain", "x");
  std::filesystem::create_directory(dir / "folder");
  const Case cases[] = {
      {"a directory", "folder", FileException::accessDenied},
      {"a path through a file", "plain/insultdata.dat", FileException::badPath},
      {"a name too long", std::string(5000, 'n'), FileException::badPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // wine reports a name past the length limit as not found, where Windows finds it invalid.
    if (c.path.size() > 260 && testing::RunningUnderWine()) continue;
    InsultData fresh;
    FileException record(FileException::none, -1, "");
    EXPECT_FALSE(fresh.Load(c.path, &record));
    EXPECT_EQ(record.cause, c.cause);
    EXPECT_EQ(record.fileName, c.path);
  }
}

TEST_F(InsultDataTest, AnUnreadableFileIsAccessDenied) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no permission bit that stops the owner reading";
#else
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permission bits";
#endif
  const std::string path = WriteData(DataBytes().Header(0).Str());
  // With every permission bit gone, even the owner's open for reading fails, which is why the test
  // is skipped for root.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  InsultData store;
  EXPECT_FALSE(store.Load(path, &error));
  EXPECT_EQ(error.cause, FileException::accessDenied);
}

TEST_F(InsultDataTest, EmptyNameMeansTheDefaultFile) {
  CurrentDirectory cwd(dir.Path());
  WriteData(DataBytes().Header(1).List(9, "camels").Str());
  InsultData store;
  ASSERT_TRUE(store.Load("", &error));
  // FileName reports the default name that was opened, not the empty string passed in.
  EXPECT_EQ(store.FileName(), "insultdata.dat");
  EXPECT_EQ(store.GetList(9), WordList{"camels"});
}

TEST_F(InsultDataTest, GetListHandsOutIndependentCopies) {
  InsultData store;
  ASSERT_TRUE(store.Load(WriteData(DataBytes().Header(1).List(0, "a", "b").Str()), &error));
  WordList copy = store.GetList(0);
  copy.clear();
  EXPECT_EQ(store.GetList(0), (WordList{"a", "b"}));
}

TEST_F(InsultDataTest, TakeListMovesTheListOutAndDropsItsKey) {
  InsultData store;
  store.SetList(2, {"a", "b"});
  store.SetList(5, {"c"});
  // Unlike GetList, this changes the store: key 2 disappears from Keys, and taking it a second
  // time gives an empty list instead of failing.
  EXPECT_EQ(store.TakeList(2), (WordList{"a", "b"}));
  EXPECT_EQ(store.Keys(), std::vector<ListKey>{5});
  EXPECT_TRUE(store.TakeList(2).empty());
  EXPECT_EQ(store.GetList(5), WordList{"c"});
}

TEST_F(InsultDataTest, SaveRoundTripsAndUsesTheShortestLengthPrefix) {
  InsultData store;
  // A letter that is no key character scrambles to no escape: n letters store as n + 1 bytes.
  char plainLetter = 'a';
  while (std::strchr(build::kDataKey, plainLetter) != nullptr) ++plainLetter;
  // The lengths sit on both sides of the one-byte prefix. 253 letters store as 254 bytes, which
  // one byte can hold, while 254 letters store as 255, the value FF that announces a 16-bit
  // length, so they need the longer prefix.
  store.SetList(0, {"", "with \xAD and \x80", std::string(253, plainLetter)});
  store.SetList(11, {std::string(254, plainLetter), std::string(4466, 'z')});
  const std::string path = dir / "saved.dat";
  ASSERT_TRUE(store.Save(path, &error));

  const std::string bytes = testing::ReadFile(path);
  // Six bytes are the whole header: the two-byte version word and the list count of 2.
  EXPECT_EQ(bytes.substr(0, 6), DataBytes().Header(2).Str());
  EXPECT_NE(bytes.find("\xFE"), std::string::npos);  // 254 bytes: one-byte prefix
  EXPECT_NE(bytes.find(std::string("\xFF\xFF\x00", 3)), std::string::npos);  // 255: FF FF 00

  InsultData loaded;
  ASSERT_TRUE(loaded.Load(path, &error));
  EXPECT_TRUE(loaded.IsCurrentVersion());
  EXPECT_EQ(loaded.Keys(), (std::vector<ListKey>{0, 11}));
  EXPECT_EQ(loaded.GetList(0), store.GetList(0));
  EXPECT_EQ(loaded.GetList(11), store.GetList(11));
}

TEST_F(InsultDataTest, FailedSaveLeavesTheOldFileWhole) {
  const std::string path = WriteData(DataBytes().Header(0).Str(), "keep.dat");
  InsultData store;
  store.SetList(1, {"fine"});
  // One byte past the limit, so this word cannot be stored although list 1 can. EncodeListString
  // reports such a text with std::length_error, but from Save it must come out as
  // ArchiveException.
  store.SetList(2, {std::string(kMaxListStringLength + 1, 'x')});
  EXPECT_THROW(store.Save(path, &error), ArchiveException);
  EXPECT_EQ(testing::ReadFile(path), DataBytes().Header(0).Str());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind

  EXPECT_FALSE(store.Save(dir / "missing/dir.dat", &error));
  EXPECT_EQ(error.cause, testing::kMissingDirectoryCause);
}

#ifndef _WIN32
TEST_F(InsultDataTest, AFifoIsRefusedNotWaitedOn) {
  // Opening a FIFO for reading normally blocks until a writer opens it. None ever does here, so a
  // load that simply opened the file would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  InsultData store;
  EXPECT_FALSE(store.Load(dir / "fifo", &error));
  EXPECT_EQ(error.cause, FileException::accessDenied);
}

TEST_F(InsultDataTest, SaveThroughASymbolicLinkKeepsTheLink) {
  WriteData(DataBytes().Header(0).Str(), "real.dat");
  // The target is relative and resolves against the directory of the link, so no change of current
  // directory is needed.
  std::filesystem::create_symlink("real.dat", dir / "link.dat");
  InsultData store;
  store.SetList(3, {"kept"});
  ASSERT_TRUE(store.Save(dir / "link.dat", &error));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
  InsultData loaded;
  // Reads the target by its own name: a save that renamed a new file over the link would leave
  // real.dat with no lists.
  ASSERT_TRUE(loaded.Load(dir / "real.dat", &error));
  EXPECT_EQ(loaded.GetList(3), WordList{"kept"});
}
#endif

}  // namespace
}  // namespace scornsmith
