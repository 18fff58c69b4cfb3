// The style generators: one per style, each composing insults from its own copies of the word
// lists and keeping every text it produced in its own history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/insult_data.h"
#include "data/word_list.h"
#include "engine/generation_history.h"
#include "engine/style.h"

namespace scornsmith {

// The word that stands in for a draw from an empty list.
inline constexpr char kEmptyListWord[] = "????";

// The template of a style's insults: its lead word, capitalised or not, then " %s" per slot.
std::string StylePattern(StyleIndex style, bool capitalise);

// Fills each "%s" of pattern, searched from the start, with a word drawn from the next list of
// lists ("????" for an empty list, without a draw), and appends the insult to out.
void ComposeInsult(std::span<const WordList> lists, std::string_view pattern, std::string& out);

// The lead word of a template that is the lead word and a placeholder for each of slots, with no
// other '%'; nothing for any other template.
std::optional<std::string_view> PlainLeadWord(std::string_view pattern, std::size_t slots);
// Whether a word of list holds a '%': it could then take the place of a later word.
bool HoldsPercent(const WordList& list);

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

  // Composes count insults (none when count <= 0) with the lead word capitalised or not.
  virtual std::string Generate(std::int16_t count, bool capitalise) = 0;
  // Copies the style's lists out of the store; called once, by the constructor.
  virtual void LoadLists(const InsultData& store) = 0;

  // Fills each "%s" of pattern, searched from the start, with a drawn word; every insult ends in
  // "\r\n". The whole text becomes the history's current text and is returned.
  std::string ComposeInsults(std::int16_t count, std::string_view pattern);
  // The product of the list sizes (an empty list counting as 1) minus one, modulo 2^64.
  void UpdateCombinationCount();
  std::int64_t CombinationCount() const { return combinationCount; }

  std::string Back() { return history.Back(); }
  std::string Forward() { return history.Forward(); }
  std::string CurrentText() const { return history.CurrentText(); }
  int HistoryState() const { return history.HistoryState(); }
  int HistorySize() const { return history.HistorySize(); }

  const std::vector<WordList>& SlotLists() const { return slotLists; }

 protected:
  // Replaces the lists with the store's list under each of the style's keys, in slot order,
  // then counts the combinations.
  void CopyLists(const InsultData& store, const StyleKeys& keys);
  // The same, with the lists moved out of the store.
  void TakeLists(InsultData& store, const StyleKeys& keys);

 private:
  void SetLists(std::vector<WordList> lists);

  std::int64_t combinationCount = 0;
  std::vector<WordList> slotLists;
  GenerationHistory history;
  // The sum of each list's mean word length, for sizing the text before composing it.
  std::size_t meanWordsLength = 0;
  // No word holds a '%': with a plain template, each word then simply follows the one before.
  bool plainWords = true;
};

// The generator of one style, its constants read from the style's entry in kStyles; the three
// styles below differ in nothing else.
template <StyleIndex style>
class StyleGenerator : public InsultGenerator {
 public:
  explicit StyleGenerator(const InsultData& store) { StyleGenerator::LoadLists(store); }
  explicit StyleGenerator(MoveListsFrom from) { TakeLists(from.store, kStyles[style].keys); }
  std::string Generate(std::int16_t count, bool capitalise) override {
    return ComposeInsults(count, StylePattern(style, capitalise));
  }
  void LoadLists(const InsultData& store) override { CopyLists(store, kStyles[style].keys); }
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
