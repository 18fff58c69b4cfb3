// What each style is: its word slots among the data file's keys and its name, its lead word, its
// name on the command line and its picture. The generators, the command line and the window
// take what they need from this one table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/word_list.h"

namespace scornsmith {

// 0 Arabian, 1 Shakespearean, 2 Modern: the style's place in kStyles and in the engine, the
// position of its tab and the value of the profile key "tab".
using StyleIndex = std::int32_t;
inline constexpr StyleIndex kArabianStyle = 0;
inline constexpr StyleIndex kShakespeareanStyle = 1;
inline constexpr StyleIndex kModernStyle = 2;
inline constexpr int kStyleCount = 3;

struct Style {
  StyleKeys keys;             // its slots, and its name as tab title and in messages
  const char* leadWord;       // the insult's first word, capitalised
  const char* lowerLeadWord;  // the same in lower case
  const char* commandName;    // how the command line names the style
  int picture;                // number of the picture its tab shows
};

inline constexpr Style kStyles[kStyleCount] = {
    {kArabianKeys, "May", "may", "arabian", 148},
    {kShakespeareanKeys, "Thou", "thou", "shakespearean", 151},
    {kModernKeys, "You", "you", "modern", 138},
};

// Whether the offensiveness level offers the Modern style: the window's tab, the options panel's
// warning and the command line's opt-in all ask this.
constexpr bool AllowsModern(std::int32_t offenceLevel) { return offenceLevel == 1; }

// The style that the command line calls commandName; nothing for any other name.
constexpr std::optional<StyleIndex> FindStyle(std::string_view commandName) {
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    if (commandName == kStyles[style].commandName) return style;
  }
  return std::nullopt;
}

}  // namespace scornsmith
