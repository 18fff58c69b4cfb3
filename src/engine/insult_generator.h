// The style generators: one per style, each composing insults from its own copies of the word
// lists and keeping every text it produced in its own history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/insult_data.h"
#include "data/word_list.h"
#include "engine/generation_history.h"
#include "engine/insult_composer.h"
#include "engine/random.h"
#include "engine/style.h"

namespace scornsmith {

// The template of a style's insults: its lead word, capitalised or not, then " %s" per slot.
std::string StylePattern(StyleIndex style, bool capitalise);

// Hands a generator the store its lists are moved out of, for a store read only to fill the
// generators: each takes its own style's keys, which the store then lacks.
struct MoveListsFrom {
  InsultData& store;
};

class InsultGenerator {
 public:
  InsultGenerator() = default;
  InsultGenerator(const InsultGenerator&) = delete;
  InsultGenerator& operator=(const InsultGenerator&) = delete;
  virtual ~InsultGenerator();

  // Composes count insults (none when count <= 0) with the lead word capitalised or not,
  // drawing from random.
  virtual std::string Generate(std::int16_t count, bool capitalise, RandomState& random) = 0;
  // Copies the style's lists out of the store; called once, by the constructor.
  virtual void LoadLists(const InsultData& store) = 0;

  // Fills each "%s" of pattern, searched from the start, with a word drawn from random; every
  // insult ends in "\r\n". The whole text becomes the history's current text and is returned.
  std::string ComposeInsults(std::int16_t count, std::string_view pattern, RandomState& random);
  // The product of the list sizes (an empty list counting as 1) minus one, counted exactly.
  void UpdateCombinationCount();
  // The count, or nothing when it is more than 2^64 - 1 (five lists of 10,000 words make
  // 10^20 - 1), which no 64-bit number holds.
  std::optional<std::uint64_t> CombinationCount() const { return combinationCount; }

  std::string Back() { return history.Back(); }
  std::string Forward() { return history.Forward(); }
  std::string CurrentText() const { return history.CurrentText(); }
  int HistoryState() const { return history.HistoryState(); }
  int HistorySize() const { return history.HistorySize(); }

  std::size_t SlotCount() const { return slotLists.size(); }
  // The first slot (from 0) whose list holds no words, or nothing when every list has some.
  std::optional<std::size_t> FirstEmptySlot() const;

 protected:
  // Replaces the lists with the store's list under each of the style's keys, in slot order,
  // then counts the combinations. The lists are copied from a const store and moved out of any
  // other, which then lacks those keys.
  template <typename Store>
  void FillLists(Store& store, const StyleKeys& keys) {
    std::vector<WordList> lists;
    for (ListKey key = keys.firstKey; key < keys.firstKey + keys.slots; ++key) {
      if constexpr (std::is_const_v<Store>) {
        lists.push_back(store.GetList(key));
      } else {
        lists.push_back(store.TakeList(key));
      }
    }
    SetLists(std::move(lists));
  }

 private:
  friend class InsultEngine;

  void SetLists(std::vector<WordList> lists);
  // The composer of the stored text for pattern, made at its first use.
  const InsultComposer& ComposerFor(std::string_view pattern);

  std::optional<std::uint64_t> combinationCount = 0;
  std::vector<WordList> slotLists;
  GenerationHistory history;
  // The composers of the templates used so far (in practice the lead word capitalised and not),
  // each over slotLists.
  std::vector<std::pair<std::string, InsultComposer>> composers;
};

// The generator of one style, its constants read from the style's entry in kStyles; the three
// styles below differ in nothing else.
template <StyleIndex style>
class StyleGenerator : public InsultGenerator {
 public:
  explicit StyleGenerator(const InsultData& store) { StyleGenerator::LoadLists(store); }
  explicit StyleGenerator(MoveListsFrom from) { FillLists(from.store, kStyles[style].keys); }
  std::string Generate(std::int16_t count, bool capitalise, RandomState& random) override {
    return ComposeInsults(count, StylePattern(style, capitalise), random);
  }
  void LoadLists(const InsultData& store) override { FillLists(store, kStyles[style].keys); }
};

class ArabianGenerator final : public StyleGenerator<kArabianStyle> {
 public:
  using StyleGenerator::StyleGenerator;
};

class ShakespeareanGenerator final : public StyleGenerator<kShakespeareanStyle> {
 public:
  using StyleGenerator::StyleGenerator;
};

class ModernGenerator final : public StyleGenerator<kModernStyle> {
 public:
  using StyleGenerator::StyleGenerator;
};

}  // namespace scornsmith
