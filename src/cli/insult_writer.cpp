// Composing into the output block. A style whose words hold no '%' fills its template in order,
// lead word then one word per slot, each after a space; those words are converted once, before
// the first insult. Converting word by word gives the bytes of converting the whole insult, each
// byte on its own.
#include "cli/insult_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/command.h"
#include "data/code_page.h"
#include "engine/random.h"

namespace scornsmith::cli {

namespace {

// Output is written in blocks of this size.
constexpr std::size_t kBlockSize = std::size_t{128} * 1024;
// Words are copied in steps of this many bytes, the last step reaching past the word's end: the
// slot texts and the block have this much slack behind them. Nearly every word fits in one
// step, so the copy seldom branches on the word's length.
constexpr std::size_t kStep = 32;

// What the terminal is sent of a word or an insult: UTF-8 with no control character, so that
// each insult is one line, whatever its words hold.
std::string OutputForm(std::string_view text) { return Cp1252ToUtf8(WithoutControls(text)); }

char* CopyInSteps(char* out, const char* from, std::size_t size) {
  std::memcpy(out, from, kStep);
  for (std::size_t done = kStep; done < size; done += kStep) {
    std::memcpy(out + done, from + done, kStep);
  }
  return out + size;
}

}  // namespace

InsultWriter::InsultWriter(const InsultEngine& engine, bool capitalise,
                           std::span<const StyleIndex> used)
    : styles_(kStyleCount) {
  for (const StyleIndex index : used) {
    Style& style = styles_[static_cast<std::size_t>(index)];
    const std::vector<WordList>& lists = engine.Generator(index)->SlotLists();
    style.pattern = StylePattern(index, capitalise);
    style.lists = &lists;
    const auto lead = PlainLeadWord(style.pattern, lists.size());
    style.direct = lead && std::none_of(lists.begin(), lists.end(), HoldsPercent);
    if (!style.direct) continue;
    style.lead = OutputForm(*lead);
    style.leadSize = style.lead.size();
    style.lead.append(kStep, '\0');
    std::size_t longest = style.leadSize + 1;
    for (const WordList& list : lists) {
      Slot& slot = style.slots.emplace_back();
      // An empty list gives its stand-in word and draws nothing.
      if (list.empty()) slot.text.append(" ").append(kEmptyListWord);
      for (const std::string& word : list) {
        const auto start = static_cast<std::uint32_t>(slot.text.size());
        slot.text.append(" ").append(OutputForm(word));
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
    longestDirect_ = std::max(longestDirect_, longest);
  }
  capacity_ = kBlockSize + longestDirect_;
  block_ = std::make_unique_for_overwrite<char[]>(capacity_ + kStep);
}

void InsultWriter::Write(int count, StyleIndex style, int drawnStyles) {
  // Local copies of what the loop reads, which the stores into the block cannot alias: read
  // from the members, each would be read again after every store.
  std::array<StyleView, kStyleCount> views{};
  for (std::size_t index = 0; index < styles_.size(); ++index) views[index] = View(styles_[index]);
  // The loop writes through out; used_ is brought up to date wherever another member reads it.
  char* const block = block_.get();
  char* out = block + used_;
  const auto filled = [&] { return static_cast<std::size_t>(out - block); };
  std::uint32_t state = RandomState();
  for (int i = 0; i < count; ++i) {
    const StyleIndex index = drawnStyles > 0 ? NextRandom(state) % drawnStyles : style;
    const StyleView& chosen = views[static_cast<std::size_t>(index)];
    if (chosen.direct) {
      out = WriteDirect(chosen, out, state);
    } else {
      used_ = filled();
      WriteComposed(styles_[static_cast<std::size_t>(index)], state);
      out = block + used_;
    }
    // Room is left for one more direct insult of any style.
    if (filled() >= kBlockSize) {
      used_ = filled();
      Flush();
      out = block;
    }
  }
  used_ = filled();
  SeedRandom(state);
}

InsultWriter::StyleView InsultWriter::View(const Style& style) {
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

inline char* InsultWriter::WriteDirect(const StyleView& style, char* out, std::uint32_t& state) {
  out = CopyInSteps(out, style.lead, style.leadSize);
  for (std::size_t s = 0; s < style.slotCount; ++s) {
    const SlotView& slot = style.slots[s];
    if (slot.count == 0) {
      out = CopyInSteps(out, slot.text, slot.size);
      continue;
    }
    // The remainder of the draw by the number of words, as the engine takes it: with the draw
    // and the count both below 2^15 their product stays below 2^32, and the quotient from the
    // rounded-up reciprocal is then exact.
    const auto draw = static_cast<std::uint32_t>(NextRandom(state));
    const auto quotient = static_cast<std::uint32_t>((draw * slot.reciprocal) >> 32);
    const Word word = slot.words[draw - quotient * slot.count];
    out = CopyInSteps(out, slot.text + word.start, word.size);
  }
  *out++ = '\n';
  return out;
}

void InsultWriter::WriteComposed(const Style& style, std::uint32_t& state) {
  SeedRandom(state);
  insult_.clear();
  ComposeInsult(*style.lists, style.pattern, insult_);
  state = RandomState();
  Append(OutputForm(insult_).append("\n"));
}

void InsultWriter::Append(std::string_view text) {
  if (used_ + text.size() > capacity_) Flush();
  if (text.size() > capacity_) {
    WriteStandardOutput(text);
    return;
  }
  // The text outlives this call (a view of the caller's string); cppcheck takes the view for a
  // pointer into a temporary.
  // cppcheck-suppress danglingTemporaryLifetime
  std::memcpy(block_.get() + used_, text.data(), text.size());
  used_ += text.size();
}

void InsultWriter::Finish() { Flush(); }

void InsultWriter::Flush() {
  WriteStandardOutput(std::string_view(block_.get(), used_));
  used_ = 0;
}

}  // namespace scornsmith::cli
