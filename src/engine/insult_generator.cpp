// The templates, the composers over each generator's lists, and the combination count, shared
// by the styles.
#include "engine/insult_generator.h"

#include <limits>

namespace scornsmith {

// Gives the lead word and then one placeholder per slot, the shape the composer can fill directly
// when no list word holds a '%'.
std::string StylePattern(StyleIndex style, bool capitalise) {
  const Style& entry = kStyles[style];
  const std::string_view leadWord = capitalise ? entry.leadWord : entry.lowerLeadWord;
  std::string pattern;
  pattern.reserve(leadWord.size() + std::size_t{3} * entry.keys.slots);
  pattern.append(leadWord);
  for (ListKey slot = 0; slot < entry.keys.slots; ++slot) pattern.append(" %s");
  return pattern;
}

InsultGenerator::~InsultGenerator() = default;

std::string InsultGenerator::ComposeInsults(std::int16_t count, std::string_view pattern,
                                            RandomState& random) {
  const InsultComposer& composer = ComposerFor(pattern);
  StringSink sink(composer.ExpectedSize(count, 0));
  composer.Compose(count, 0, random, sink);
  // The history takes its copy before the text is moved out to the caller. A count of zero or less
  // still records an empty text.
  history.Append(sink.Text());
  return std::move(sink.Text());
}

const InsultComposer& InsultGenerator::ComposerFor(std::string_view pattern) {
  for (const auto& [known, composer] : composers) {
    if (known == pattern) return composer;
  }
  // Two templates in practice; a caller with others keeps only a few composers at a time.
  constexpr std::size_t kKept = 4;
  // The composer built first goes, however recently it was used.
  if (composers.size() == kKept) composers.erase(composers.begin());
  // The style only borrows slotLists, so a kept composer is valid just as long as those lists stay
  // unchanged.
  const ComposerStyle style{std::string(pattern), slotLists};
  return composers.emplace_back(std::string(pattern), InsultComposer({&style, 1}, TextForm::stored))
      .second;
}

std::optional<std::size_t> InsultGenerator::FirstEmptySlot() const {
  for (std::size_t slot = 0; slot < slotLists.size(); ++slot) {
    if (slotLists[slot].empty()) return slot;
  }
  return std::nullopt;
}

// Kept as the count c = product - 1 itself, so that a product of exactly 2^64 still gives its
// count: a list of n words makes it (c + 1) * n - 1 = c * n + (n - 1), which fits while
// c <= (max - (n - 1)) / n. Once past the largest count it stays past.
void InsultGenerator::UpdateCombinationCount() {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::optional<std::uint64_t> count = 0;
  for (const WordList& list : slotLists) {
    if (list.empty() || !count) continue;
    const auto words = static_cast<std::uint64_t>(list.size());
    if (*count > (kMax - (words - 1)) / words) {
      count.reset();
    } else {
      *count = *count * words + (words - 1);
    }
  }
  combinationCount = count;
}

void InsultGenerator::SetLists(std::vector<WordList> lists) {
  slotLists = std::move(lists);
  // Kept composers hold the old lists' words already laid out, and without this they would go on
  // producing them.
  composers.clear();
  UpdateCombinationCount();
}

}  // namespace scornsmith
