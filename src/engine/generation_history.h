// Every text one style generator produced, oldest first, with a cursor that steps back and
// forward through them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scornsmith {

inline constexpr char kAtLimitText[] = "(At limit)";
inline constexpr char kListEmptyText[] = "(List empty)";

class GenerationHistory {
 public:
  // Bits of HistoryState.
  static constexpr int kCannotGoBack = 1;
  static constexpr int kCannotGoForward = 2;

  // Stores the text at the end and makes it current; nothing is ever discarded.
  void Append(std::string text);
  // Steps towards the oldest text; "(At limit)" with the cursor left at -1 past the first.
  std::string Back();
  // Steps towards the newest text; "(At limit)" with the cursor left at n past the last.
  std::string Forward();
  // The text under the cursor, or "(List empty)" when the cursor is on none.
  std::string CurrentText() const;
  // kCannotGoBack and kCannotGoForward, each set when that step cannot reach a stored text.
  int HistoryState() const;
  int HistorySize() const { return static_cast<int>(texts.size()); }
  // Between -1 and HistorySize().
  std::int32_t Cursor() const { return cursor; }

 private:
  std::vector<std::string> texts;
  std::int32_t cursor = 0;
};

}  // namespace scornsmith
