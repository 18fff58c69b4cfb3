// Composing into a sink. A style whose words hold no '%' fills its template in order, lead word
// then one word per slot, each after a space: its words are converted to the composer's form
// once, and an insult is a copy of one word per slot. Converting word by word gives the bytes of
// converting the whole text: a CR LF pair cannot span a word's edge, which is a space or the line
// end, and every other rule of the printed form looks at one byte at a time.
#include "engine/insult_composer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "data/code_page.h"

namespace scornsmith {

namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr std::string_view kStoredLineEnd = "\r\n";

// Words are copied in steps of this many bytes, the last step reaching past the word's end: the
// slot texts and the sink's room have this much slack behind them. Nearly every word fits in one
// step, so the copy seldom branches on the word's length.
constexpr std::size_t kStep = 32;

char* CopyInSteps(char* out, const char* from, std::size_t size) {
  std::memcpy(out, from, kStep);
  for (std::size_t done = kStep; done < size; done += kStep) {
    std::memcpy(out + done, from + done, kStep);
  }
  return out + size;
}

// A word (or lead word) in form.
std::string InForm(std::string_view text, TextForm form) {
  return form == TextForm::printed ? PrintedWord(text) : std::string(text);
}

// The lead word of a template that is a lead word and a placeholder for each of slots, with no
// other '%'; nothing for any other template.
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

}  // namespace

StringSink::StringSink(std::size_t expected) : text(expected, '\0') {}

std::span<char> StringSink::Room(char* end, std::size_t size) {
  if (end != nullptr) used = static_cast<std::size_t>(end - text.data());
  if (text.size() - used < size) text.resize(std::max(text.size() * 2, used + size));
  return {text.data() + used, text.size() - used};
}

void StringSink::Finish(char* end) {
  if (end != nullptr) used = static_cast<std::size_t>(end - text.data());
  text.resize(used);
}

InsultComposer::InsultComposer(std::span<const ComposerStyle> given, TextForm textForm)
    : form(textForm) {
  if (given.size() > static_cast<std::size_t>(kStyleCount)) {
    throw std::invalid_argument("more styles than a composer takes");
  }
  const std::size_t lineEnd = form == TextForm::printed ? 1 : kStoredLineEnd.size();
  for (const ComposerStyle& source : given) {
    Prepared& style = styles.emplace_back();
    style.source = source;
    const auto lead = PlainLeadWord(source.pattern, source.lists.size());
    style.direct = lead && std::none_of(source.lists.begin(), source.lists.end(), HoldsPercent);
    std::size_t mean = (lead ? InForm(*lead, form).size() : source.pattern.size()) + lineEnd;
    for (const WordList& list : source.lists) {
      std::size_t total = 0;
      for (const std::string& word : list) total += word.size();
      mean += 1 + (list.empty() ? std::string_view(kEmptyListWord).size() : total / list.size());
    }
    style.meanSize = mean;
    if (!style.direct) continue;
    style.lead = InForm(*lead, form);
    style.leadSize = style.lead.size();
    style.lead.append(kStep, '\0');
    std::size_t longest = style.leadSize + lineEnd;
    for (const WordList& list : source.lists) {
      Slot& slot = style.slots.emplace_back();
      // An empty list gives its stand-in word and draws nothing.
      if (list.empty()) slot.text.append(" ").append(kEmptyListWord);
      for (const std::string& word : list) {
        const auto start = static_cast<std::uint32_t>(slot.text.size());
        slot.text.append(" ").append(InForm(word, form));
        slot.words.push_back({start, static_cast<std::uint32_t>(slot.text.size()) - start});
      }
      const std::uint64_t size = slot.words.size();
      if (size > 0 && size <= kRandomMax) {
        slot.reciprocal = ((std::uint64_t{1} << 32) + size - 1) / size;
      }
      std::size_t widest = slot.text.size();
      if (!slot.words.empty()) {
        widest = std::max_element(slot.words.begin(), slot.words.end(), [](Word a, Word b) {
                   return a.size < b.size;
                 })->size;
      }
      longest += widest;
      slot.text.append(kStep, '\0');
    }
    longestDirect = std::max(longestDirect, longest);
  }
}

void InsultComposer::Compose(int count, std::size_t style, RandomState& random,
                             InsultSink& sink) const {
  Run(count, style, false, random, sink);
}

void InsultComposer::ComposeDrawn(int count, RandomState& random, InsultSink& sink) const {
  Run(count, 0, true, random, sink);
}

std::size_t InsultComposer::ExpectedSize(int count, std::size_t style) const {
  return count > 0 ? static_cast<std::size_t>(count) * styles.at(style).meanSize : 0;
}

InsultComposer::StyleView InsultComposer::View(const Prepared& style) const {
  StyleView view;
  view.direct = style.direct && style.slots.size() <= kMaxSlots;
  if (!view.direct) return view;
  view.lead = style.lead.data();
  view.leadSize = style.leadSize;
  view.slotCount = style.slots.size();
  for (std::size_t s = 0; s < view.slotCount; ++s) {
    const Slot& slot = style.slots[s];
    view.slots[s] = {slot.text.data(), slot.words.data(), slot.reciprocal,
                     static_cast<std::uint32_t>(slot.words.size()),
                     static_cast<std::uint32_t>(slot.text.size() - kStep)};
  }
  return view;
}

// One insult of a direct style at out, drawing from random; the end of what it wrote.
inline char* InsultComposer::WriteDirect(const StyleView& style, const char* lineEnd,
                                         std::size_t lineEndSize, char* out, RandomState& random) {
  out = CopyInSteps(out, style.lead, style.leadSize);
  for (std::size_t s = 0; s < style.slotCount; ++s) {
    const SlotView& slot = style.slots[s];
    if (slot.count == 0) {
      out = CopyInSteps(out, slot.text, slot.size);
      continue;
    }
    // The remainder of the draw by the number of words: with the draw and the count both below
    // 2^15 their product stays below 2^32, and the quotient from the rounded-up reciprocal is
    // then exact.
    const auto draw = static_cast<std::uint32_t>(random.Draw());
    const auto quotient = static_cast<std::uint32_t>((draw * slot.reciprocal) >> 32);
    const Word word = slot.words[draw - quotient * slot.count];
    out = CopyInSteps(out, slot.text + word.start, word.size);
  }
  // Both bytes of the stored line end are written; the printed form keeps only the first.
  std::memcpy(out, lineEnd, 2);
  return out + lineEndSize;
}

std::string InsultComposer::Filled(const Prepared& style, RandomState& random) const {
  std::string insult = style.source.pattern;
  for (const WordList& list : style.source.lists) {
    std::string_view word = kEmptyListWord;
    if (!list.empty()) word = list[static_cast<std::size_t>(random.Draw()) % list.size()];
    // Searching from the start again means a "%s" inside an inserted word takes the next word
    // before the template's own placeholders do.
    const std::size_t at = insult.find(kPlaceholder);
    if (at != std::string::npos) insult.replace(at, kPlaceholder.size(), word);
  }
  insult.append(kStoredLineEnd);
  return form == TextForm::printed ? PrintedForm(insult) : insult;
}

void InsultComposer::Run(int count, std::size_t style, bool drawn, RandomState& random,
                         InsultSink& sink) const {
  if (drawn ? styles.empty() : style >= styles.size()) {
    throw std::out_of_range("no such style in the composer");
  }
  // Local copies of what the loop reads, which the stores into the sink's room cannot alias.
  std::array<StyleView, kStyleCount> views{};
  for (std::size_t index = 0; index < styles.size(); ++index) views[index] = View(styles[index]);
  const auto styleCount = static_cast<int>(styles.size());
  const char* const lineEnd = form == TextForm::printed ? "\n\n" : "\r\n";
  const std::size_t lineEndSize = form == TextForm::printed ? 1 : 2;
  RandomState state = random;
  // Room is kept for one more direct insult of any style, with the steps' slack.
  const std::size_t need = longestDirect + kStep;
  std::span<char> room = sink.Room(nullptr, need);
  char* out = room.data();
  char* limit = room.data() + room.size();
  for (int i = 0; i < count; ++i) {
    const std::size_t index = drawn ? static_cast<std::size_t>(state.Draw() % styleCount) : style;
    const StyleView& chosen = views[index];
    if (chosen.direct) {
      out = WriteDirect(chosen, lineEnd, lineEndSize, out, state);
    } else {
      const std::string insult = Filled(styles[index], state);
      if (static_cast<std::size_t>(limit - out) < insult.size()) {
        room = sink.Room(out, insult.size() + need);
        out = room.data();
        limit = room.data() + room.size();
      }
      out = std::copy(insult.begin(), insult.end(), out);
    }
    if (static_cast<std::size_t>(limit - out) < need) {
      room = sink.Room(out, need);
      out = room.data();
      limit = room.data() + room.size();
    }
  }
  sink.Finish(out);
  random = state;
}

}  // namespace scornsmith
