// Checks the word lists of the built insultdata.dat as a reader of the insults would meet them:
// every slot filled, clean entries, every combination grammatical, no blocked word.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/insult_data.h"

namespace scornsmith {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The directory macros must expand to string literals, because adjacent literals are joined into
// one path at compile time.
constexpr char kDataFile[] = SCORNSMITH_TEST_RUN_DIR "/insultdata.dat";
constexpr char kBlockedWordsFile[] = SCORNSMITH_TEST_SOURCE_DIR "/tests/words/blocked_words.rot13";

// An insult is the lead word, then one entry of each list in slot order, each after one blank.
struct Style {
  const char* lead;
  std::vector<ListKey> keys;
  // Applies to each list of the style on its own, not to their sum, and is inclusive: with 40, a
  // list of 40 entries passes and one of 39 is reported.
  std::size_t minimumSize;
};

// Arabian, Shakespearean and Modern.
const Style kStyles[] = {
    {"May", {7, 8, 9, 10, 11}, 40},
    {"Thou", {0, 1, 2}, 120},
    {"You", {3, 4, 5, 6}, 60},
};

// Positions are drawn from 0 to 32767, so the entries of a longer list past that never show.
constexpr std::size_t kMaximumSize = 32768;

using Problems = std::vector<std::string>;

// FindsEachPlantedFault searches for pieces of these texts, so rewording a problem means changing
// the matching case there too. A problem of a whole list passes an empty entry and reads: key 5,
// "": the list is missing or empty.
void Report(Problems& problems, ListKey key, std::string_view entry, std::string_view what) {
  problems.push_back("key " + std::to_string(key) + ", \"" + std::string(entry) +
                     "\": " + std::string(what));
}

// Plain range comparisons do not depend on the locale and are defined for negative char values,
// which a byte such as 0xE9 has where char is signed.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// The pieces of text between the characters for which isBreak holds, empty pieces left out.
template <typename Predicate>
std::vector<std::string> Split(std::string_view text, Predicate isBreak) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (isBreak(c)) {
      // A run of break characters closes one piece and then finds nothing to add, so "wet  wet"
      // split at blanks gives two pieces, not three.
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  // The last piece has no break after it and would be lost without this step.
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// The words of an entry in lower case, as its blanks separate them.
std::vector<std::string> Words(std::string_view entry) {
  return Split(Lower(entry), [](char c) { return c == ' '; });
}

// The words of an entry as a reader hears a repetition: hyphenated parts taken apart and a
// possessive or plural "s" dropped, so "flea-bitten" and "the fleas of" both say "flea".
std::set<std::string> Stems(std::string_view entry) {
  // Words that may recur between slots without counting as a repetition. They are looked up after
  // the endings are taken off, so an addition must be given in its stripped form: "its" would
  // arrive here as "it".
  static const std::set<std::string> kGrammarWords = {
      "the", "of", "a", "an", "your", "in", "on", "into", "to", "with", "for", "and", "at", "about",
  };
  std::set<std::string> stems;
  for (std::string part : Split(Lower(entry), [](char c) { return c == ' ' || c == '-'; })) {
    // The possessive has to go first: were the bare "s" dropped before it, "dog's" would become
    // "dog'" and no longer match "'s". The size tests leave words such as "as" whole, and the "ss"
    // test keeps "moss" from becoming "mos".
    if (part.size() > 2 && part.ends_with("'s")) part.resize(part.size() - 2);
    if (part.size() > 2 && part.ends_with('s') && !part.ends_with("ss")) part.pop_back();
    if (!kGrammarWords.contains(part)) stems.insert(part);
  }
  return stems;
}

// Whether two stems say the same word, one perhaps grown by an ending: "lout" and "loutish",
// "mud" and "muddy", "rogue" and "roguish", "hiccup" and "hiccupping".
bool SameRoot(std::string_view a, std::string_view b) {
  if (a == b) return true;
  if (a.size() > b.size()) std::swap(a, b);
  // Stems of one or two letters match just when equal, otherwise "be" and "bed" would count as one
  // word.
  if (a.size() < 3) return false;
  // What may follow the root for two stems to count as the same word. A plural "s" is absent
  // because Stems has already dropped it.
  static constexpr std::string_view kEndings[] = {"y", "ly", "ily", "ish", "d", "ed", "ing"};
  // Tries the whole shorter stem as root, then the stem without its final "e". "roguish" does not
  // start with "rogue", but after the "e" is dropped it starts with "rogu" and leaves "ish". Each
  // pass shortens the root or leaves the loop, so it ends.
  for (std::string_view root = a; b.starts_with(root) || root.ends_with('e');) {
    if (b.starts_with(root)) {
      const std::string_view rest = b.substr(root.size());
      for (std::string_view ending : kEndings) {
        if (rest == ending) return true;
        // Allows for a doubled last consonant: "muddy" after "mud" leaves "dy", whose "d" repeats
        // the end of the root and whose remainder "y" is an ending.
        if (rest.size() == ending.size() + 1 && rest.front() == root.back() &&
            rest.substr(1) == ending) {
          return true;
        }
      }
    }
    if (!root.ends_with('e')) break;
    root.remove_suffix(1);
  }
  return false;
}

// Whether a word starts with a vowel sound as far as its spelling tells: "hour" and "egg" do,
// "unicorn", "one" and "ewe" do not.
bool StartsWithVowelSound(std::string_view word) {
  // Both tables hold beginnings, not whole words, so "hour" also answers for "hourly". They are
  // consulted before the first letter, which would give the opposite answer for these words.
  static constexpr std::string_view kSilentH[] = {"hour", "honest", "honour", "heir"};
  static constexpr std::string_view kConsonantVowel[] = {"one", "once", "uni", "use", "usu",
                                                         "uti", "ure",  "eu",  "ewe"};
  for (std::string_view prefix : kSilentH) {
    if (word.starts_with(prefix)) return true;
  }
  for (std::string_view prefix : kConsonantVowel) {
    if (word.starts_with(prefix)) return false;
  }
  // Expects lower case, as Words delivers it. An empty word counts as starting without a vowel
  // sound.
  return !word.empty() && std::string_view("aeiou").find(word.front()) != std::string_view::npos;
}

// A problem text when "a" or "an" does not fit the word after it, else empty.
std::string ArticleMisfit(std::string_view article, std::string_view next) {
  if (article != "a" && article != "an") return {};
  // The article fits when both sides agree: "an" before "egg" is true on both, "a" before "camel"
  // false on both. "a" before "orchard" gives false and true, and so a problem text.
  if ((article == "an") == StartsWithVowelSound(next)) return {};
  return "\"" + std::string(article) + "\" before \"" + std::string(next) + "\"";
}

// Serves two opposite purposes: IsPlural takes the ending as a sign of a plural noun, while the
// verb rule of key 10 rejects it, so "infests" fails and "pass" holds.
bool EndsInSingleS(std::string_view word) { return word.ends_with('s') && !word.ends_with("ss"); }

bool IsPlural(std::string_view word) {
  // Plurals that the "s" test cannot recognise. A list entry ending in another such plural is
  // reported until its word is added here.
  static const std::set<std::string_view> kIrregular = {
      "geese", "mice", "lice", "oxen", "sheep", "deer", "fish", "people", "folk", "children", "men",
  };
  return EndsInSingleS(word) || kIrregular.contains(word);
}

// Compares whole words between blanks, so "it" is not found inside "spit".
bool HasWord(std::string_view entry, const std::set<std::string_view>& words) {
  for (const std::string& word : Words(entry)) {
    if (words.contains(word)) return true;
  }
  return false;
}

// What the grammar comment of each list promises about every one of its entries.
struct SlotRule {
  // A key may appear in several rules, and an entry must keep each of them; key 10 has three.
  ListKey key;
  const char* rule;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  bool (*holds)(std::string_view entry);
};

const SlotRule kSlotRules[] = {
    {0, "a plain adjective is one word without hyphens",
     [](std::string_view e) { return e.find_first_of(" -") == std::string_view::npos; }},
    {1, "a compound adjective is one word joined by a hyphen",
     [](std::string_view e) {
       return e.find(' ') == std::string_view::npos && e.find('-') != std::string_view::npos;
     }},
    {2, "a noun is one word", [](std::string_view e) { return e.find(' ') == e.npos; }},
    {4, "the second adjective is one word",
     [](std::string_view e) { return e.find(' ') == e.npos; }},
    {5, "the container ends in \" of\"", [](std::string_view e) { return e.ends_with(" of"); }},
    {6, "what the container holds starts with no article or determiner",
     [](std::string_view e) {
       static const std::set<std::string_view> kDeterminers = {
           "a",     "an",  "the",  "some", "any",   "my",    "your",  "his", "her",
           "their", "its", "this", "that", "these", "those", "every", "each"};
       // Just the first word is tested: "the cardboard" fails, while "bits of the moon" passes. An
       // entry of blanks alone has no words, so the empty test must come before front().
       const std::vector<std::string> words = Words(e);
       return !words.empty() && !kDeterminers.contains(words.front());
     }},
    {7, "the plague reads \"the ... of\"",
     [](std::string_view e) { return e.starts_with("the ") && e.ends_with(" of"); }},
    {9, "what is counted is plural",
     [](std::string_view e) {
       const std::vector<std::string> words = Words(e);
       return !words.empty() && IsPlural(words.back());
     }},
    {10, "the verb is in the plain form that follows \"may\"",
     [](std::string_view e) {
       // The first word is taken as the verb; an "s" on later words does not matter, as in
       // "sharpen claws on".
       const std::vector<std::string> words = Words(e);
       return !words.empty() && !EndsInSingleS(words.front());
     }},
    {10, "the verb phrase names no pronoun, since its subject may be one or many",
     [](std::string_view e) {
       return !HasWord(e, {"it", "its", "they", "them", "their", "he", "him", "his", "she", "her"});
     }},
    {11, "the object starts with \"your \"",
     [](std::string_view e) { return e.starts_with("your "); }},
    {7, "only the object says \"your\"", [](std::string_view e) { return !HasWord(e, {"your"}); }},
    {8, "only the object says \"your\"", [](std::string_view e) { return !HasWord(e, {"your"}); }},
    {9, "only the object says \"your\"", [](std::string_view e) { return !HasWord(e, {"your"}); }},
    {10, "only the object says \"your\"", [](std::string_view e) { return !HasWord(e, {"your"}); }},
};

// Every style's lists are there, big enough to give variety and small enough to be reachable.
Problems CheckSizes(const InsultData& data) {
  Problems problems;
  for (const Style& style : kStyles) {
    for (ListKey key : style.keys) {
      const std::size_t size = data.GetList(key).size();
      const std::string count = std::to_string(size) + " entries";
      // The branches exclude one another, so an empty list is reported once as missing and not
      // also as too short. Exactly kMaximumSize entries still pass, since the last position drawn
      // is 32767.
      if (size == 0) {
        Report(problems, key, "", "the list is missing or empty");
      } else if (size < style.minimumSize) {
        Report(problems, key, "",
               count + ", fewer than the " + std::to_string(style.minimumSize) + " wanted");
      } else if (size > kMaximumSize) {
        Report(problems, key, "", count + ", more than can ever be drawn");
      }
    }
  }
  return problems;
}

// Each entry on its own: plain lower-case ASCII text, single blanks between its words, no
// placeholder that the composition would fill, no repetition within its list.
Problems CheckEntries(const InsultData& data) {
  Problems problems;
  for (const Style& style : kStyles) {
    for (ListKey key : style.keys) {
      // Starts afresh for each list, so an entry that two lists share is no duplicate here;
      // CheckGrammar looks for repetitions between the slots of a style.
      std::set<std::string> seen;
      for (const std::string& entry : data.GetList(key)) {
        if (!seen.insert(entry).second) Report(problems, key, entry, "duplicate entry");
        if (entry.empty()) {
          Report(problems, key, entry, "empty entry");
          // The checks below call front() and back(), which are undefined for an empty string.
          continue;
        }
        for (char c : entry) {
          // Catches bytes above 0x7F whichever way char is signed: 0xE9 is negative and below 0x20
          // where char is signed, and above 0x7E where it is not. The break limits this to one
          // report per entry.
          if (c < 0x20 || c > 0x7E) {
            Report(problems, key, entry, "a character outside plain ASCII");
            break;
          }
        }
        if (entry.front() < 'a' || entry.front() > 'z') {
          Report(problems, key, entry, "does not start with a lower-case letter");
        }
        if (entry.front() == ' ' || entry.back() == ' ' || entry.find("  ") != std::string::npos) {
          Report(problems, key, entry, "a blank at either end or two blanks in a row");
        }
        if (entry.find('%') != std::string::npos) {
          Report(problems, key, entry,
                 "a \"%\", which the composition could read as a placeholder");
        }
        const std::vector<std::string> words = Words(entry);
        // Starts at 1 because each word is compared with the one before it; an entry of one word
        // has no pair to check.
        for (std::size_t i = 1; i < words.size(); ++i) {
          if (words[i] == words[i - 1]) Report(problems, key, entry, "doubled word");
          const std::string misfit = ArticleMisfit(words[i - 1], words[i]);
          if (!misfit.empty()) Report(problems, key, entry, misfit);
        }
      }
    }
  }
  return problems;
}

// Every combination reads as English: each list keeps its slot's rule, no slot boundary puts
// a wrong article or a doubled word between two entries, and no two slots of a style repeat a
// word.
Problems CheckGrammar(const InsultData& data) {
  Problems problems;
  for (const SlotRule& rule : kSlotRules) {
    for (const std::string& entry : data.GetList(rule.key)) {
      if (!rule.holds(entry)) Report(problems, rule.key, entry, rule.rule);
    }
  }
  for (const Style& style : kStyles) {
    // The lead word becomes a list of one entry, so the boundary between it and the first key is
    // checked like the others. This shifts the indices by one: slots[right] belongs to
    // style.keys[right - 1].
    std::vector<WordList> slots = {{style.lead}};
    for (ListKey key : style.keys) slots.push_back(data.GetList(key));
    for (std::size_t right = 1; right < slots.size(); ++right) {
      const ListKey key = style.keys[right - 1];
      // Maps each closing word of the left slot to the first entry that ends in it, which spares
      // comparing every left entry with every right one. The words are in lower case, so the lead
      // "You" is found when an entry of key 3 starts with "you".
      std::map<std::string, std::string> lastWords;
      for (const std::string& left : slots[right - 1]) {
        const std::vector<std::string> words = Words(left);
        if (!words.empty()) lastWords.emplace(words.back(), left);
      }
      for (const std::string& entry : slots[right]) {
        const std::vector<std::string> words = Words(entry);
        if (words.empty()) continue;
        const auto doubled = lastWords.find(words.front());
        if (doubled != lastWords.end()) {
          Report(problems, key, entry, "doubled word after \"" + doubled->second + "\"");
        }
        // An article problem across a boundary needs a left entry that ends in "a" or "an", so
        // looking up these two is enough. The report names the right-hand entry and quotes the
        // left one.
        for (const char* article : {"a", "an"}) {
          const auto before = lastWords.find(article);
          if (before == lastWords.end()) continue;
          const std::string misfit = ArticleMisfit(article, words.front());
          if (!misfit.empty())
            Report(problems, key, entry, misfit + " after \"" + before->second + "\"");
        }
      }
    }
    // Takes each pair of lists once, neighbours or not, since a repeated word is heard across the
    // whole insult. The lead word takes no part in this comparison.
    for (std::size_t first = 0; first < style.keys.size(); ++first) {
      std::vector<std::pair<std::string, std::string>> stems;
      for (const std::string& entry : data.GetList(style.keys[first])) {
        for (const std::string& stem : Stems(entry)) stems.emplace_back(stem, entry);
      }
      for (std::size_t second = first + 1; second < style.keys.size(); ++second) {
        for (const std::string& entry : data.GetList(style.keys[second])) {
          for (const std::string& stem : Stems(entry)) {
            // SameRoot accepts more than equal stems, so a lookup by key would miss pairs such as
            // "lout" and "loutish"; each stem is compared with all those of the earlier list.
            for (const auto& [other, otherEntry] : stems) {
              if (!SameRoot(stem, other)) continue;
              Report(problems, style.keys[second], entry,
                     "says \"" + stem + "\" again after \"" + otherEntry + "\" of key " +
                         std::to_string(style.keys[first]));
            }
          }
        }
      }
    }
  }
  return problems;
}

// One line of the blocked-words file: words to match in a row, the last perhaps a prefix.
struct BlockedWord {
  std::vector<std::string> words;
  bool prefix = false;
};

std::string Rot13(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Moves a letter 13 places and wraps round: "n" is 13, 13 + 13 = 26, and 26 % 26 = 0 gives
    // "a". Other characters stay as they are, so "#" and "*" can be read before decoding.
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return out;
}

std::vector<BlockedWord> LoadBlockedWords() {
  std::vector<BlockedWord> blocked;
  // A file that cannot be opened gives an empty result and no error here; SetUp turns that into a
  // failure.
  std::ifstream in(kBlockedWordsFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    BlockedWord word;
    // The "*" must be the very last character of the line. It is noted here because Split then
    // drops it with the other characters that are not letters.
    word.prefix = line.ends_with('*');
    word.words = Split(Lower(Rot13(line)), [](char c) { return !IsLetter(c); });
    // An entry without words would match at every position, because the loop in Matches would have
    // nothing to compare.
    if (!word.words.empty()) blocked.push_back(word);
  }
  return blocked;
}

bool Matches(const BlockedWord& blocked, const std::vector<std::string>& words, std::size_t at) {
  // Keeps words[at + i] within bounds when the blocked words would run past the end of the entry.
  if (at + blocked.words.size() > words.size()) return false;
  for (std::size_t i = 0; i < blocked.words.size(); ++i) {
    const bool last = i + 1 == blocked.words.size();
    const std::string& word = words[at + i];
    // With the words "big" and "oaf" and the prefix mark, "big oafish" matches but "bigger oaf"
    // does not: words before the last must be equal in full.
    if ((last && blocked.prefix) ? !word.starts_with(blocked.words[i]) : word != blocked.words[i]) {
      return false;
    }
  }
  return true;
}

Problems CheckBlockedWords(const InsultData& data, const std::vector<BlockedWord>& blocked) {
  Problems problems;
  for (const Style& style : kStyles) {
    for (ListKey key : style.keys) {
      for (const std::string& entry : data.GetList(key)) {
        // Splits at everything but letters, as LoadBlockedWords does, so both sides are cut alike
        // and a blocked word is also found as one part of a hyphenated compound.
        const std::vector<std::string> words =
            Split(Lower(entry), [](char c) { return !IsLetter(c); });
        for (const BlockedWord& word : blocked) {
          for (std::size_t at = 0; at < words.size(); ++at) {
            if (Matches(word, words, at)) Report(problems, key, entry, "holds a blocked word");
          }
        }
      }
    }
  }
  return problems;
}

Problems FindProblems(const InsultData& data, const std::vector<BlockedWord>& blocked) {
  Problems problems;
  // All four checks run whatever the earlier ones found, so one call gathers the problems of every
  // kind.
  for (Problems part : {CheckSizes(data), CheckEntries(data), CheckGrammar(data),
                        CheckBlockedWords(data, blocked)}) {
    problems.insert(problems.end(), part.begin(), part.end());
  }
  return problems;
}

// Reads the built data file and the blocked words once for all tests.
class WordListsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FileException error;
    loaded = data.Load(&error);
    // The message is copied out because error ends with this function, while SetUp shows the text
    // later.
    if (!loaded) loadError = error.GetErrorMessage();
    blocked = LoadBlockedWords();
  }
  void SetUp() override {
    // A failed ASSERT here keeps the test body from running, so no test works on lists that did
    // not load.
    ASSERT_TRUE(loaded) << loadError;
    // With no blocked words CheckBlockedWords finds nothing and its test would pass without having
    // checked anything. This also ensures that blocked.front() exists for the planted faults.
    ASSERT_GT(blocked.size(), 100u) << "the blocked words did not load from " << kBlockedWordsFile;
  }

  // Shared by all tests of the suite, so a test that needs other lists has to build its own
  // InsultData.
  inline static InsultData data{kDataFile};
  inline static bool loaded = false;
  inline static std::string loadError;
  inline static std::vector<BlockedWord> blocked;
};

TEST_F(WordListsTest, EveryStyleHasItsListsInTheCurrentFormat) {
  EXPECT_TRUE(data.IsCurrentVersion());
  EXPECT_THAT(CheckSizes(data), IsEmpty());
}

TEST_F(WordListsTest, EntriesAreCleanText) { EXPECT_THAT(CheckEntries(data), IsEmpty()); }

TEST_F(WordListsTest, EveryCombinationIsGrammatical) { EXPECT_THAT(CheckGrammar(data), IsEmpty()); }

TEST_F(WordListsTest, NoEntryHoldsABlockedWord) {
  EXPECT_THAT(CheckBlockedWords(data, blocked), IsEmpty());
}

// The checks above pass only if they can fail: each fault planted into the real lists is found.
TEST_F(WordListsTest, FindsEachPlantedFault) {
  const BlockedWord& firstBlocked = blocked.front();
  std::string blockedEntry;
  for (const std::string& word : firstBlocked.words) {
    blockedEntry += (blockedEntry.empty() ? "" : " ") + word;
  }
  // Satisfies the "your " rule of key 11 while repeating the words of an entry of key 9, so the
  // comparison between slots is what finds it.
  const std::string sharedEntry = "your " + data.GetList(9).front();
  // A noun such as "lout" becomes "loutish", which SameRoot ties back to the noun by its ending
  // when it is planted among the adjectives of key 0.
  const std::string derivedEntry = data.GetList(2).front() + "ish";
  struct Case {
    const char* name;
    ListKey key;
    std::vector<std::string> add;
    // How many of the real entries remain, counted from the front, before those of add are
    // appended.
    std::size_t keep;
    const char* expected;
  };
  constexpr std::size_t all = static_cast<std::size_t>(-1);
  // The 39 and 40 of the second case follow the minimumSize of the style that holds key 8 and must
  // change with it. The literal with \xE9 is in two parts because a hex escape takes in all hex
  // digits after it, and the "d" that follows is one.
  const Case cases[] = {
      {"a missing list", 5, {}, 0, "missing or empty"},
      {"a list one entry short", 8, {}, 39, "fewer than the 40 wanted"},
      {"a duplicate", 2, {"gudgeonling", "gudgeonling"}, all, "duplicate entry"},
      {"a blank at the start", 6, {" wet cardboard"}, all, "a blank at either end"},
      {"two blanks in a row", 6, {"wet  cardboard"}, all, "two blanks in a row"},
      {"a placeholder", 4, {"100%s"}, all, "placeholder"},
      {"a byte outside ASCII",
       4,
       {"s\xE9"
        "duisant"},
       all,
       "outside plain ASCII"},
      {"a capital", 2, {"Lout"}, all, "lower-case letter"},
      {"a word doubled inside an entry", 6, {"wet wet cardboard"}, all, "doubled word"},
      {"\"a\" before a vowel inside an entry",
       9,
       {"rats from a orchard"},
       all,
       "\"a\" before \"orchard"},
      {"the lead word repeated", 3, {"you"}, all, "doubled word after \"You\""},
      {"\"an\" ending a slot before consonants", 3, {"such an"}, all, "\"an\" before"},
      {"\"a\" ending a slot before a vowel", 8, {"many a"}, all, "\"a\" before \""},
      {"a plain adjective with a blank", 0, {"very lumpish"}, all, "one word without hyphens"},
      {"a compound without its hyphen", 1, {"claybrained"}, all, "joined by a hyphen"},
      {"a container without its of", 5, {"sack"}, all, "ends in \" of\""},
      {"an article before the contents", 6, {"the cardboard"}, all, "no article"},
      {"a plague without its of", 7, {"the fleas"}, all, "\"the ... of\""},
      {"a singular after a count", 9, {"camel"}, all, "plural"},
      {"a verb for one subject only", 10, {"infests"}, all, "plain form"},
      {"a pronoun in the verb phrase", 10, {"sharpen their claws on"}, all, "no pronoun"},
      {"an object without your", 11, {"the armpits"}, all, "starts with \"your \""},
      {"your before the object", 9, {"your goldfish"}, all, "only the object"},
      {"a word two slots share", 11, {sharedEntry}, all, "again after"},
      {"a word grown from another slot's word", 0, {derivedEntry}, all, "again after"},
      {"a blocked word", 2, {blockedEntry}, all, "blocked word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InsultData planted;
    // Builds a separate copy list by list, so that a planted fault reaches neither the shared data
    // nor the next case.
    for (ListKey key : data.Keys()) planted.SetList(key, data.GetList(key));
    WordList list = data.GetList(c.key);
    // The comparison makes this a cut and never a growth; without it, the value of all would ask
    // resize for an impossible length.
    if (c.keep < list.size()) list.resize(c.keep);
    list.insert(list.end(), c.add.begin(), c.add.end());
    planted.SetList(c.key, list);
    // One matching problem is enough, because a planted entry may break several rules at once: "
    // wet cardboard" is also reported for not starting with a lower-case letter.
    EXPECT_THAT(FindProblems(planted, blocked), Contains(HasSubstr(c.expected)));
  }
}

}  // namespace
}  // namespace scornsmith
