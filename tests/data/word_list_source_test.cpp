/*
 * Tests word lists in their text form both ways: text parsed into a WordListSet, lists written
 * back to text, and what each direction refuses. Parsing adds to the set it is given, so keys and
 * totals carry over from one source to the next; the case tables take a fresh set per row, while
 * the tests of duplicates and limits reuse one on purpose. Text that lands exactly on a limit is
 * built by the helpers, with a filler letter picked by the build's key so that stored lengths can
 * be foretold.
 */
#include "data/word_list_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "data/scramble.h"
#include "scornsmith/build_config.h"

namespace scornsmith {
namespace {

// A letter that scrambles to no escape at any position: n of them store as n + 1 bytes.
char LetterOutsideKey() {
  // Climbs from 'a' to the first character the key does not contain, so the lengths below hold
  // whichever key the build sets.
  char letter = 'a';
  while (std::strchr(build::kDataKey, letter) != nullptr) ++letter;
  return letter;
}

std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// "[0]" to "[count - 1]", one line each.
std::string ManyHeaders(std::size_t count) {
  std::string out;
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of a literal + std::string.
  for (std::size_t key = 0; key < count; ++key) {
    out += '[';
    out += std::to_string(key);
    out += "]\n";
  }
  return out;
}

TEST(WordListSourceTest, ParsesTheFormat) {
  struct Case {
    const char* name;
    std::string text;
    std::map<ListKey, WordList> lists;
  };
  // One leading backslash is dropped and the rest of the line taken as it stands: "\#1" gives
  // "#1", "\\x" gives "\x", and a lone backslash gives the empty word, which a blank line cannot,
  // being skipped. Literals are split before a digit, as in "\xAC" "5 caf", because a hex escape
  // would otherwise swallow the 5.
  const Case cases[] = {
      {"comments, blank lines and CRLF",
       "# heading\r\n\r\n[0]\r\nlumpish\r\n   \r\n\t\r\n# note\r\nclay-brained\r\n",
       {{0, {"lumpish", "clay-brained"}}}},
      {"no final line break, a byte order mark, an empty list",
       "\xEF\xBB\xBF[4]\n[7]\nsack of",
       {{4, {}}, {7, {"sack of"}}}},
      {"inner blanks are kept",
       "[1]\nthe fleas of\nwet  cardboard\n",
       {{1, {"the fleas of", "wet  cardboard"}}}},
      {"backslash escapes",
       "[2]\n\\#1\n\\[2]\n\\ padded \n\\\n\\\\x\n",
       {{2, {"#1", "[2]", " padded ", "", "\\x"}}}},
      {"the largest key", "[4294967295]\nlast\n", {{4294967295u, {"last"}}}},
      {"UTF-8 becomes Windows-1252",
       "[3]\n\xE2\x82\xAC"
       "5 caf\xC3\xA9\n",
       {{3,
         {"\x80"
          "5 caf\xE9"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordListSet set;
    ParseWordListSource(c.text, "a.words", set);
    // Compares the whole map, so an empty list such as key 4 must be present and no stray key may
    // appear.
    EXPECT_EQ(set.lists, c.lists);
  }
}

TEST(WordListSourceTest, RejectsMalformedLinesNamingFileAndLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"a word before any header", "# ok\nstray\n", "a.words:2: a word before the first"},
      {"a leading blank", "[0]\n lumpish\n", "a.words:2: the word starts or ends with a blank"},
      {"a trailing tab", "[0]\nlumpish\t\n", "a.words:2: the word starts or ends with a blank"},
      {"a key past 32 bits", "[4294967296]\n", "a.words:1: a list header must be [N]"},
      {"a header that is no number", "[0]\nok\n[x1]\n", "a.words:3: a list header must be [N]"},
      {"a signed key", "[+1]\n", "a.words:1: a list header must be [N]"},
      {"a character outside the code page", "[0]\n\xE2\x98\x83\n", "a.words:2: invalid UTF-8"},
      {"invalid UTF-8", "[0]\n\xC3(\n", "a.words:2: invalid UTF-8"},
      {"a carriage return inside a line", "[0]\na\rb\n", "a.words:2: a carriage return"},
      {"a NUL byte", std::string("[0]\na\0b\n", 8), "a.words:2: a NUL character"},
      {"a key twice", "[5]\na\n[5]\nb\n", "a.words:3: key 5 is already defined in a.words:1"},
      {"an escape character", "[0]\nred\x1B[0m\n", "a.words:2: a control character (U+001B)"},
      {"a tab inside a word", "[0]\n\\a\tb\n", "a.words:2: a control character (U+0009)"},
      {"a C1 control in UTF-8",
       "[0]\n\xC2\x9D"
       "8;;x\n",
       "a.words:2: a control character (U+009D)"},
      {"a header with a control character", "[1\x07]\n", "a.words:1: a control character"},
      {"a word one byte too long to store",
       "[0]\n" + std::string(kMaxListStringLength, LetterOutsideKey()),
       "a.words:2: the word takes 32767 bytes in a data file"},
      {"a word whose escapes make it too long to store",
       "[0]\n" + std::string(1, build::kDataKey[0]) +
           std::string(kMaxListStringLength - 2, LetterOutsideKey()),
       "a.words:2: the word takes 32767 bytes in a data file"},
      {"one word more than a data file holds", "[0]\n" + Repeated("w\n", kMaxDataFileWords + 1),
       "a.words:1048578: one word more than the 1,048,576 that a data file can hold"},
      {"one list more than a data file holds", ManyHeaders(kMaxDataFileLists + 1),
       "a.words:1048577: one list more than the 1,048,576 that a data file can hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordListSet set;
    try {
      ParseWordListSource(c.text, "a.words", set);
      // Reached only when nothing was thrown; the failure is recorded and the loop goes on to the
      // remaining cases.
      ADD_FAILURE() << "accepted";
    } catch (const WordListSourceError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
    }
  }
}

TEST(WordListSourceTest, KeysMustBeUniqueAcrossFiles) {
  WordListSet set;
  ParseWordListSource("[3]\na\n", "first.words", set);
  // The second text is valid by itself; it is refused only because the set still holds key 3 from
  // the first.
  EXPECT_THROW(ParseWordListSource("\n[3]\nb\n", "second.words", set), WordListSourceError);
}

// What a data file can hold counts the lists and words of every file of the set: the limit
// itself is taken, the next list or word refused where it stands.
TEST(WordListSourceTest, LimitsCountEveryFileOfTheSet) {
  WordListSet set;
  // One word short of the limit, so that the single word of the second file fills the set exactly.
  ParseWordListSource("[0]\n" + Repeated("w\n", kMaxDataFileWords - 1), "first.words", set);
  ParseWordListSource("[1]\nlast\n", "second.words", set);
  EXPECT_EQ(set.lists[0].size() + set.lists[1].size(), kMaxDataFileWords);
  try {
    ParseWordListSource("[2]\none\n", "third.words", set);
    ADD_FAILURE() << "accepted";
  } catch (const WordListSourceError& error) {
    EXPECT_STREQ(error.what(),
                 "third.words:2: one word more than the 1,048,576 that a data file can hold");
  }

  // A new set, filled with lists that hold no words, so that the list limit is met without the
  // word limit.
  WordListSet lists;
  ParseWordListSource(ManyHeaders(kMaxDataFileLists), "first.words", lists);
  EXPECT_EQ(lists.lists.size(), kMaxDataFileLists);
  // The key lies far outside the 0 to 1,048,575 already used: a repeated key would throw the same
  // type and hide a missing limit.
  EXPECT_THROW(ParseWordListSource("[4294967295]\n", "second.words", lists), WordListSourceError);
}

TEST(WordListSourceTest, WrittenListsReadBackWordForWord) {
  // Key 0 gathers words that would be lost or misread if written bare: "#1" as a comment, "[2]" as
  // a header, "" and "   " as blank lines. The last word's bytes above 0x7F must survive the way
  // to UTF-8 and back.
  const std::map<ListKey, WordList> lists = {
      {0, {"#1", "[2]", " padded ", "", "\\", "\\x", "   ", "plain", "\x80\xE9\xFF"}},
      {11, {"your armpits"}},
      {99, {}},
  };
  const std::string text = WriteWordListSource(lists);
  EXPECT_NE(text.find("# Shakespearean, slot 1 of 3\n[0]\n"), std::string::npos);
  EXPECT_NE(text.find("# Arabian, slot 5 of 5\n[11]\n"), std::string::npos);
  WordListSet set;
  ParseWordListSource(text, "unpacked.words", set);
  EXPECT_EQ(set.lists, lists);
}

// What a source cannot hold, a data file may (an old or hand-made one): unpack refuses it.
TEST(WordListSourceTest, AWordWithAControlCharacterCannotBeWritten) {
  struct Case {
    std::string word;
    const char* message;
  };
  // Words are counted from 1, so the bad one after "fine" is word 2. A line feed has a message of
  // its own, apart from the other control characters.
  const Case cases[] = {
      {"two\nlines", "key 6, word 2: holds a line break, which a word-list file cannot hold"},
      {"red\x1B[0m",
       "key 6, word 2: holds a control character (U+001B), which a word may not hold"},
      {"osc\x9D", "key 6, word 2: holds a control character (U+009D), which a word may not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    try {
      WriteWordListSource({{6, {"fine", c.word}}});
      ADD_FAILURE() << "written";
    } catch (const WordListSourceError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Read from a stream, a line is held only up to the longest a word can take: a longer comment
// is skipped, any other long line refused with its number, however long it goes on.
TEST(WordListSourceTest, ASourceIsToldFromADataFileByItsFirstTwoBytes) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL bytes inside the literals; without it the first head would shrink
  // to the single byte 0x03.
  const struct {
    std::string head;
    bool source;
  } cases[] = {
      {"\x03\x00\x0c\x00\x00\x00"s, false},  // a current data file's version and list count
      {"\x02\x00"s, false},                  // an older version's
      {"\x03"s, false},                      // too short for a version
      {""s, false},
      {"[0]\nword\n"s, true},
      {"\xef\xbb\xbf[0]"s, true},  // UTF-8 with a byte-order mark
      {"# only a comment"s, true},
      {"a\x00"s, false},  // text cannot hold a NUL
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.head));
    EXPECT_EQ(IsWordListSource(c.head), c.source);
  }
}

TEST(WordListSourceTest, StreamHoldsAtMostOneLineOfBoundedLength) {
  // 32,765 letters store as 32,766 bytes, the longest word allowed. The comment line before it is
  // over a million bytes and must not count as too long.
  const std::string word(kMaxListStringLength - 1, LetterOutsideKey());
  std::istringstream fine("[0]\n#" + std::string(1 << 20, 'c') + "\n" + word + "\nlast");
  WordListSet set;
  ReadWordListSource(fine, "a.words", set);
  EXPECT_EQ(set.lists.at(0), (WordList{word, "last"}));

  std::istringstream endless("[0]\n\n" + std::string(1 << 20, '\0'));
  WordListSet refused;
  try {
    ReadWordListSource(endless, "a.words", refused);
    ADD_FAILURE() << "accepted";
  } catch (const WordListSourceError& error) {
    EXPECT_STREQ(error.what(),
                 "a.words:3: the line is longer than 98300 bytes, more than any word "
                 "can take");
  }
}

}  // namespace
}  // namespace scornsmith
