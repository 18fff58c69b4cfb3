// The one composer of insults. The window's text, the command line's output and the browser's
// page are all composed here, drawing from a random state the caller hands in, so that one seed
// gives one text in every program. The words are laid out once, in the form the text is wanted
// in, before the first insult; each insult then costs a draw and a copy per slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/word_list.h"
#include "engine/random.h"
#include "engine/style.h"

namespace scornsmith {

// The word that stands in for a draw from an empty list.
inline constexpr char kEmptyListWord[] = "????";

// The form of composed text.
enum class TextForm {
  stored,   // as the engine keeps it: Windows-1252, every insult followed by CR LF
  printed,  // as programs print it: PrintedForm of each stored insult (UTF-8, LF, no controls)
};

// Where composed text goes. The sink lends the composer room in a buffer of its own, which the
// composer fills from the front, and takes back what was written.
class InsultSink {
 public:
  InsultSink() = default;
  InsultSink(const InsultSink&) = delete;
  InsultSink& operator=(const InsultSink&) = delete;
  virtual ~InsultSink() = default;

  // Takes the bytes written into the room lent last, up to end (null before any room was lent),
  // and lends room for at least size more bytes.
  virtual std::span<char> Room(char* end, std::size_t size) = 0;
  // Takes the bytes written into the room lent last, up to end; nothing more is written.
  virtual void Finish(char* end) = 0;
};

// A sink that keeps the whole text.
class StringSink final : public InsultSink {
 public:
  // Room for expected bytes is made at once.
  explicit StringSink(std::size_t expected = 0);

  std::span<char> Room(char* end, std::size_t size) override;
  void Finish(char* end) override;

  std::string& Text() { return text; }

 private:
  std::string text;
  std::size_t used = 0;
};

// One style as the composer takes it: its template (the lead word and one " %s" per slot, or any
// other text whose "%s" the words fill) and its lists in slot order, which the caller keeps
// alive and unchanged while the composer lives.
struct ComposerStyle {
  std::string pattern;
  std::span<const WordList> lists;
};

class InsultComposer {
 public:
  // Lays out the words of the given styles (at most kStyleCount) in textForm.
  InsultComposer(std::span<const ComposerStyle> given, TextForm textForm);

  // Composes count insults (none for count <= 0), each with its line end, of the style at
  // position style among those given, drawing one number per word from a non-empty list.
  void Compose(int count, std::size_t style, RandomState& random, InsultSink& sink) const;
  // The same, each insult's style drawn first (the draw modulo the number of styles given).
  void ComposeDrawn(int count, RandomState& random, InsultSink& sink) const;

  // About how many bytes count insults of the style at position style come to.
  std::size_t ExpectedSize(int count, std::size_t style) const;

 private:
  // Where one word lies in its slot's text.
  struct Word {
    std::uint32_t start;
    std::uint32_t size;
  };
  // One slot's words in the composer's form, each after its space, end to end.
  struct Slot {
    std::string text;
    std::vector<Word> words;
    // ceil(2^32 / words), which turns the remainder of a draw into a multiplication; 0 for a
    // list longer than any draw, whose remainder is the draw itself.
    std::uint64_t reciprocal = 0;
  };
  struct Prepared {
    // False when a word holds a '%' (it could then take the place of a later word) or the
    // template is not a lead word and placeholders: the template is then filled by search.
    bool direct = false;
    std::string lead;  // the lead word in the composer's form, with the slots' slack
    std::size_t leadSize = 0;
    std::vector<Slot> slots;
    ComposerStyle source;
    std::size_t meanSize = 0;
  };

  // What composing a direct style reads, gathered into a local copy that the stores into the
  // sink's buffer cannot alias: read from the members, each would be read again after every
  // store.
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

  void Run(int count, std::size_t style, bool drawn, RandomState& random, InsultSink& sink) const;
  StyleView View(const Prepared& style) const;
  static char* WriteDirect(const StyleView& style, const char* lineEnd, std::size_t lineEndSize,
                           char* out, RandomState& random);
  // The insult of a style whose template is filled by search, in the composer's form.
  std::string Filled(const Prepared& style, RandomState& random) const;

  TextForm form;
  std::vector<Prepared> styles;
  std::size_t longestDirect = 0;  // the longest insult a direct style can give
};

}  // namespace scornsmith
