// Composition, random choice and the combination count shared by the styles, and the three
// styles' lead words, templates and list keys.
#include "engine/insult_generator.h"

#include <array>

#include "engine/random.h"

namespace scornsmith {

namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr std::string_view kLineBreak = "\r\n";

constexpr std::array<ListKey, 5> kArabianKeys = {7, 8, 9, 10, 11};
constexpr std::array<ListKey, 3> kShakespeareanKeys = {0, 1, 2};
constexpr std::array<ListKey, 4> kModernKeys = {3, 4, 5, 6};

constexpr std::string_view kArabianTail = " %s %s %s %s %s";
constexpr std::string_view kShakespeareanTail = " %s %s %s";
constexpr std::string_view kModernTail = " %s %s %s %s";

std::string MakePattern(std::string_view leadWord, std::string_view tail) {
  std::string pattern;
  pattern.reserve(leadWord.size() + tail.size());
  pattern.append(leadWord).append(tail);
  return pattern;
}

}  // namespace

InsultGenerator::~InsultGenerator() = default;

std::string InsultGenerator::ComposeInsults(std::int16_t count, std::string_view pattern) {
  std::string result;
  if (count > 0) {
    const std::size_t insultSize = pattern.size() + meanWordsLength + kLineBreak.size();
    result.reserve(static_cast<std::size_t>(count) * insultSize);
    std::string insult;
    insult.reserve(2 * insultSize);
    for (std::int16_t i = 0; i < count; ++i) {
      insult.assign(pattern);
      for (const WordList& list : slotLists) {
        std::string_view word = kEmptyListWord;
        if (!list.empty()) {
          const auto draw = static_cast<std::size_t>(DrawRandom());
          word = list[draw % list.size()];
        }
        // Searching from the start again means a "%s" inside an inserted word takes the next
        // word before the template's own placeholders do.
        const std::size_t at = insult.find(kPlaceholder);
        if (at != std::string::npos) insult.replace(at, kPlaceholder.size(), word);
      }
      result.append(insult).append(kLineBreak);
    }
  }
  history.Append(result);
  return result;
}

void InsultGenerator::UpdateCombinationCount() {
  std::uint64_t product = 1;
  for (const WordList& list : slotLists) {
    if (!list.empty()) product *= static_cast<std::uint64_t>(list.size());
  }
  combinationCount = static_cast<std::int64_t>(product - 1);
}

void InsultGenerator::CopyLists(const InsultData& store, std::span<const ListKey> keys) {
  slotLists.clear();
  meanWordsLength = 0;
  for (const ListKey key : keys) {
    WordList& list = slotLists.emplace_back(store.GetList(key));
    if (list.empty()) {
      meanWordsLength += std::string_view(kEmptyListWord).size();
      continue;
    }
    std::size_t total = 0;
    for (const std::string& word : list) total += word.size();
    meanWordsLength += total / list.size() + 1;
  }
  UpdateCombinationCount();
}

ArabianGenerator::ArabianGenerator(const InsultData& store) { ArabianGenerator::LoadLists(store); }
ArabianGenerator::~ArabianGenerator() = default;
void ArabianGenerator::LoadLists(const InsultData& store) { CopyLists(store, kArabianKeys); }
std::string ArabianGenerator::Generate(std::int16_t count, bool capitalise) {
  return ComposeInsults(count, MakePattern(capitalise ? "May" : "may", kArabianTail));
}

ShakespeareanGenerator::ShakespeareanGenerator(const InsultData& store) {
  ShakespeareanGenerator::LoadLists(store);
}
ShakespeareanGenerator::~ShakespeareanGenerator() = default;
void ShakespeareanGenerator::LoadLists(const InsultData& store) {
  CopyLists(store, kShakespeareanKeys);
}
std::string ShakespeareanGenerator::Generate(std::int16_t count, bool capitalise) {
  return ComposeInsults(count, MakePattern(capitalise ? "Thou" : "thou", kShakespeareanTail));
}

ModernGenerator::ModernGenerator(const InsultData& store) { ModernGenerator::LoadLists(store); }
ModernGenerator::~ModernGenerator() = default;
void ModernGenerator::LoadLists(const InsultData& store) { CopyLists(store, kModernKeys); }
std::string ModernGenerator::Generate(std::int16_t count, bool capitalise) {
  return ComposeInsults(count, MakePattern(capitalise ? "You" : "you", kModernTail));
}

}  // namespace scornsmith
