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

}  // namespace

std::string StylePattern(StyleIndex style, bool capitalise) {
  std::string pattern;
  switch (style) {
    case kArabianStyle:
      return pattern.append(capitalise ? "May" : "may").append(kArabianTail);
    case kShakespeareanStyle:
      return pattern.append(capitalise ? "Thou" : "thou").append(kShakespeareanTail);
    default:
      return pattern.append(capitalise ? "You" : "you").append(kModernTail);
  }
}

void ComposeInsult(std::span<const WordList> lists, std::string_view pattern, std::string& out) {
  const std::size_t start = out.size();
  out.append(pattern);
  for (const WordList& list : lists) {
    std::string_view word = kEmptyListWord;
    if (!list.empty()) {
      const auto draw = static_cast<std::size_t>(DrawRandom());
      word = list[draw % list.size()];
    }
    // Searching from the start again means a "%s" inside an inserted word takes the next word
    // before the template's own placeholders do.
    const std::size_t at = out.find(kPlaceholder, start);
    if (at != std::string::npos) out.replace(at, kPlaceholder.size(), word);
  }
}

InsultGenerator::~InsultGenerator() = default;

std::string InsultGenerator::ComposeInsults(std::int16_t count, std::string_view pattern) {
  std::string result;
  if (count > 0) {
    const std::size_t insultSize = pattern.size() + meanWordsLength + kLineBreak.size();
    result.reserve(static_cast<std::size_t>(count) * insultSize);
    for (std::int16_t i = 0; i < count; ++i) {
      ComposeInsult(slotLists, pattern, result);
      result.append(kLineBreak);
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
  return ComposeInsults(count, StylePattern(kArabianStyle, capitalise));
}

ShakespeareanGenerator::ShakespeareanGenerator(const InsultData& store) {
  ShakespeareanGenerator::LoadLists(store);
}
ShakespeareanGenerator::~ShakespeareanGenerator() = default;
void ShakespeareanGenerator::LoadLists(const InsultData& store) {
  CopyLists(store, kShakespeareanKeys);
}
std::string ShakespeareanGenerator::Generate(std::int16_t count, bool capitalise) {
  return ComposeInsults(count, StylePattern(kShakespeareanStyle, capitalise));
}

ModernGenerator::ModernGenerator(const InsultData& store) { ModernGenerator::LoadLists(store); }
ModernGenerator::~ModernGenerator() = default;
void ModernGenerator::LoadLists(const InsultData& store) { CopyLists(store, kModernKeys); }
std::string ModernGenerator::Generate(std::int16_t count, bool capitalise) {
  return ComposeInsults(count, StylePattern(kModernStyle, capitalise));
}

}  // namespace scornsmith
