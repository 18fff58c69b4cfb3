// Composition, random choice, the combination count and the templates, shared by the styles.
#include "engine/insult_generator.h"

#include <algorithm>

#include "engine/random.h"

namespace scornsmith {

namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

std::string StylePattern(StyleIndex style, bool capitalise) {
  const Style& entry = kStyles[style];
  const std::string_view leadWord = capitalise ? entry.leadWord : entry.lowerLeadWord;
  std::string pattern;
  pattern.reserve(leadWord.size() + std::size_t{3} * entry.keys.slots);
  pattern.append(leadWord);
  for (ListKey slot = 0; slot < entry.keys.slots; ++slot) pattern.append(" ").append(kPlaceholder);
  return pattern;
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

std::optional<std::string_view> PlainLeadWord(std::string_view pattern, std::size_t slots) {
  constexpr std::string_view kSlot = " %s";
  for (std::size_t slot = 0; slot < slots; ++slot) {
    if (!pattern.ends_with(kSlot)) return std::nullopt;
    pattern.remove_suffix(kSlot.size());
  }
  if (pattern.find('%') != std::string_view::npos) return std::nullopt;
  return pattern;
}

bool HoldsPercent(const WordList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const std::string& word) { return word.find('%') != std::string::npos; });
}

InsultGenerator::~InsultGenerator() = default;

std::string InsultGenerator::ComposeInsults(std::int16_t count, std::string_view pattern) {
  std::string result;
  if (count > 0) {
    const std::size_t insultSize = pattern.size() + meanWordsLength + kLineBreak.size();
    result.reserve(static_cast<std::size_t>(count) * insultSize);
    const std::optional<std::string_view> lead =
        plainWords ? PlainLeadWord(pattern, slotLists.size()) : std::nullopt;
    for (std::int16_t i = 0; i < count; ++i) {
      if (lead) {
        // What filling the template gives when no word holds a '%', without searching it.
        result.append(*lead);
        for (const WordList& list : slotLists) {
          result.push_back(' ');
          if (list.empty()) {
            result.append(kEmptyListWord);
          } else {
            const auto draw = static_cast<std::size_t>(DrawRandom());
            result.append(list[draw % list.size()]);
          }
        }
      } else {
        ComposeInsult(slotLists, pattern, result);
      }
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

void InsultGenerator::CopyLists(const InsultData& store, const StyleKeys& keys) {
  std::vector<WordList> lists;
  for (ListKey key = keys.firstKey; key < keys.firstKey + keys.slots; ++key) {
    lists.push_back(store.GetList(key));
  }
  SetLists(std::move(lists));
}

void InsultGenerator::TakeLists(InsultData& store, const StyleKeys& keys) {
  std::vector<WordList> lists;
  for (ListKey key = keys.firstKey; key < keys.firstKey + keys.slots; ++key) {
    lists.push_back(store.TakeList(key));
  }
  SetLists(std::move(lists));
}

void InsultGenerator::SetLists(std::vector<WordList> lists) {
  slotLists = std::move(lists);
  meanWordsLength = 0;
  plainWords = true;
  for (const WordList& list : slotLists) {
    if (HoldsPercent(list)) plainWords = false;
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

}  // namespace scornsmith
