// Composition of insults by the three styles: templates, word insertion, the draws, empty
// lists, counts and the combination count.
#include "engine/insult_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/insult_data.h"
#include "engine/random.h"

namespace scornsmith {
namespace {

// A store with the given lists under keys 0, 1, 2, ...
InsultData StoreWith(const std::vector<std::vector<std::string>>& lists) {
  InsultData store;
  for (std::size_t key = 0; key < lists.size(); ++key) {
    store.SetList(static_cast<ListKey>(key), lists[key]);
  }
  return store;
}

// A list of count words: prefix followed by the position.
WordList Numbered(const std::string& prefix, std::size_t count) {
  WordList words;
  for (std::size_t i = 0; i < count; ++i) words.push_back(prefix + std::to_string(i));
  return words;
}

// Every key 0 to 11 holding one word, "k" and the key.
InsultData OneWordPerKey() {
  InsultData store;
  // Appended, not "k" + text: GCC 12 warns falsely (-Wrestrict) of the insert that inlines.
  for (ListKey key = 0; key < 12; ++key)
    store.SetList(key, {std::string("k").append(std::to_string(key))});
  return store;
}

TEST(InsultGeneratorTest, EachStyleFillsItsOwnKeysInSlotOrder) {
  RandomState random;
  const InsultData store = OneWordPerKey();
  ArabianGenerator arabian(store);
  ShakespeareanGenerator shakespearean(store);
  ModernGenerator modern(store);
  struct Case {
    InsultGenerator* generator;
    bool capitalise;
    const char* text;
  };
  const Case cases[] = {
      {&arabian, true, "May k7 k8 k9 k10 k11\r\n"}, {&arabian, false, "may k7 k8 k9 k10 k11\r\n"},
      {&shakespearean, true, "Thou k0 k1 k2\r\n"},  {&shakespearean, false, "thou k0 k1 k2\r\n"},
      {&modern, true, "You k3 k4 k5 k6\r\n"},       {&modern, false, "you k3 k4 k5 k6\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.generator->Generate(1, c.capitalise, random), c.text);
    EXPECT_EQ(c.generator->CurrentText(), c.text);
    EXPECT_EQ(c.generator->CombinationCount(), 0);
  }
}

TEST(InsultGeneratorTest, SeedOneDrawsTheKnownWords) {
  RandomState random;
  ShakespeareanGenerator generator(
      StoreWith({Numbered("a", 10), Numbered("b", 10), Numbered("c", 10)}));
  random = RandomState(1);
  // Draws 41, 18467, 6334, then 26500, 19169, 15724.
  EXPECT_EQ(generator.Generate(2, true, random), "Thou a1 b7 c4\r\nThou a0 b9 c4\r\n");
  EXPECT_EQ(generator.CombinationCount(), 999);
}

TEST(InsultGeneratorTest, EmptyListsGiveQuestionMarksAndDrawNothing) {
  RandomState random;
  const InsultData empty;
  ArabianGenerator arabian(empty);
  ShakespeareanGenerator shakespearean(empty);
  ModernGenerator modern(empty);
  random = RandomState(1);
  EXPECT_EQ(arabian.Generate(1, true, random), "May ???? ???? ???? ???? ????\r\n");
  EXPECT_EQ(shakespearean.Generate(1, true, random), "Thou ???? ???? ????\r\n");
  EXPECT_EQ(modern.Generate(1, true, random), "You ???? ???? ???? ????\r\n");
  EXPECT_EQ(arabian.CombinationCount(), 0);
  EXPECT_EQ(shakespearean.CombinationCount(), 0);
  EXPECT_EQ(modern.CombinationCount(), 0);
  EXPECT_EQ(random.Draw(), 41) << "an empty list must not draw";

  // Key 1 absent and key 2 present but empty: both slots read "????" and count as one choice,
  // and the draws go to the full slot only.
  InsultData store;
  store.SetList(0, Numbered("a", 10));
  store.SetList(2, {});
  ShakespeareanGenerator partial(store);
  random = RandomState(1);
  EXPECT_EQ(partial.Generate(2, true, random), "Thou a1 ???? ????\r\nThou a7 ???? ????\r\n");
  EXPECT_EQ(partial.CombinationCount(), 9);
}

TEST(InsultGeneratorTest, WordsAreInsertedAsPlainText) {
  RandomState random;
  struct Case {
    std::vector<std::string> words;  // one word per Shakespearean slot
    const char* text;
  };
  const Case cases[] = {
      // The second word fills the placeholder inside the first; the template's last one stays.
      {{"x%sy", "b", "c"}, "Thou xby c %s\r\n"},
      {{"%d", "%%", "100%"}, "Thou %d %% 100%\r\n"},
      {{"", " spaced ", "%"}, "Thou   spaced  %\r\n"},
      {{"a%s%sb", "1", "2"}, "Thou a12b %s %s\r\n"},
      {{"\xE9t\xE9", "\x80", "caf\xE9"}, "Thou \xE9t\xE9 \x80 caf\xE9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ShakespeareanGenerator generator(StoreWith({{c.words[0]}, {c.words[1]}, {c.words[2]}}));
    EXPECT_EQ(generator.Generate(1, true, random), c.text);
  }
}

TEST(InsultGeneratorTest, CountsAreTakenAsSigned16Bit) {
  RandomState random;
  ShakespeareanGenerator generator(StoreWith({{"a"}, {"b"}, {"c"}}));
  struct Case {
    std::int16_t count;
    std::size_t lines;
  };
  const Case cases[] = {
      {0, 0},
      {-1, 0},
      {std::numeric_limits<std::int16_t>::min(), 0},
      {3, 3},
      {std::numeric_limits<std::int16_t>::max(), 32767},
  };
  int size = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const std::string text = generator.Generate(c.count, true, random);
    std::string expected;
    for (std::size_t i = 0; i < c.lines; ++i) expected += "Thou a b c\r\n";
    EXPECT_EQ(text, expected);
    // Every call adds one text to the history, an empty one included.
    EXPECT_EQ(generator.HistorySize(), ++size);
    EXPECT_EQ(generator.CurrentText(), expected);
  }
}

TEST(InsultGeneratorTest, CombinationCountIsExactOrSaysItIsPastEvery64BitNumber) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::vector<std::size_t> sizes;      // Arabian slots; 0 leaves the list empty
    std::optional<std::uint64_t> count;  // nothing: more than kMax
  };
  const Case cases[] = {
      {{10, 10, 10, 10, 10}, 99999},
      {{0, 10, 0, 10, 10}, 999},
      {{1, 1, 1, 1, 1}, 0},
      {{8192, 8192, 8192, 8192, 2048}, (std::uint64_t{1} << 63) - 1},
      {{8192, 8192, 8192, 8192, 3072}, 3 * (std::uint64_t{1} << 62) - 1},
      // A product of exactly 2^64 still has its count, the largest there is.
      {{8192, 8192, 8192, 8192, 4096}, kMax},
      {{8192, 8192, 8192, 8192, 4097}, std::nullopt},
      // 10^20 - 1, which wrapped to 7,766,279,631,452,241,919; and far past it.
      {{10000, 10000, 10000, 10000, 10000}, std::nullopt},
      {{65536, 65536, 65536, 65536, 65536}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sizes));
    InsultData store;
    for (std::size_t slot = 0; slot < c.sizes.size(); ++slot) {
      store.SetList(static_cast<ListKey>(7 + slot), WordList(c.sizes[slot], "w"));
    }
    ArabianGenerator generator(store);
    EXPECT_EQ(generator.CombinationCount(), c.count);
  }
}

TEST(InsultGeneratorTest, ListsAreCopiesOfTheStore) {
  RandomState random;
  InsultData store = StoreWith({{"a"}, {"b"}, {"c"}});
  ShakespeareanGenerator generator(store);
  store.SetList(0, {"changed"});
  store.RemoveAll();
  EXPECT_EQ(generator.Generate(1, true, random), "Thou a b c\r\n");
}

TEST(InsultGeneratorTest, LoadingAgainReplacesTheLists) {
  RandomState random;
  ShakespeareanGenerator generator(StoreWith({{"a"}, {"b"}, {"c"}}));
  generator.LoadLists(StoreWith({{"x", "y"}, {"z"}, {"w"}}));
  EXPECT_EQ(generator.SlotCount(), 3u);
  EXPECT_EQ(generator.CombinationCount(), 1);
  random = RandomState(1);  // draws 41 first: "y"
  EXPECT_EQ(generator.Generate(1, true, random), "Thou y z w\r\n");
}

}  // namespace
}  // namespace scornsmith
