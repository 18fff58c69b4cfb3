// Insults composed straight into standard output, a block at a time, in UTF-8 with LF line
// ends: the bytes of the engine's text for the same draws after conversion, without keeping the
// text, so that memory stays the same whatever the count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/word_list.h"
#include "engine/insult_engine.h"

namespace scornsmith::cli {

class InsultWriter {
 public:
  // Prepares the used styles of the loaded engine once: their words converted for output.
  InsultWriter(const InsultEngine& engine, bool capitalise, std::span<const StyleIndex> used);

  // Composes count insults of style, each with its line end, drawing as the style's generator
  // does. With drawnStyles above 0 each insult's style is drawn first instead, among the styles
  // 0 to drawnStyles - 1. Only used styles may be written.
  void Write(int count, StyleIndex style, int drawnStyles = 0);
  // Writes out what is still buffered.
  void Finish();

 private:
  // Where one word lies in its slot's text.
  struct Word {
    std::uint32_t start;
    std::uint32_t size;
  };
  // One slot's words in output form, each after its space, end to end.
  struct Slot {
    std::string text;
    std::vector<Word> words;
    // ceil(2^32 / words), which turns the remainder of a draw into a multiplication; 0 for a
    // list longer than any draw, whose remainder is the draw itself.
    std::uint64_t reciprocal = 0;
  };
  struct Style {
    // False when a word holds a '%': it could then take the place of a later word, so the
    // engine's own composition is followed, insult by insult.
    bool direct = true;
    std::string lead;  // the lead word in output form, with the slack of the slots' texts
    std::size_t leadSize = 0;
    std::vector<Slot> slots;
    std::string pattern;
    const std::vector<WordList>* lists = nullptr;
  };

  // What composing a direct style reads, gathered for a local copy: a slot's words, their
  // number and reciprocal, and the size of an empty slot's stand-in.
  static constexpr std::size_t kMaxSlots = 8;
  struct SlotView {
    const char* text;
    const Word* words;
    std::uint64_t reciprocal;
    std::uint32_t count;
    std::uint32_t size;
  };
  struct StyleView {
    bool direct = false;  // false too for a style of more slots than a view holds
    const char* lead = nullptr;
    std::size_t leadSize = 0;
    std::size_t slotCount = 0;
    std::array<SlotView, kMaxSlots> slots{};
  };

  static StyleView View(const Style& style);
  // One insult of a direct style at out, drawing from state; the end of what it wrote.
  static char* WriteDirect(const StyleView& style, char* out, std::uint32_t& state);
  void WriteComposed(const Style& style, std::uint32_t& state);
  void Append(std::string_view text);
  void Flush();

  std::vector<Style> styles_;
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = 0;  // room in block_ before its slack
  std::size_t used_ = 0;
  std::size_t longestDirect_ = 0;  // the longest insult a direct style can give
  std::string insult_;             // one insult of a style that is not direct
};

}  // namespace scornsmith::cli
