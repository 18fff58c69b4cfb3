// The link form of a shown text, "#STYLE/SEED/COUNT": the style as the command line names it (in
// any case when read), the seed and the count that repeat the text's run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/style.h"

namespace scornsmith {

struct TextLink {
  StyleIndex style = kArabianStyle;
  std::optional<std::uint32_t> seed;  // nothing: a seed drawn at random
  std::optional<std::int16_t> count;  // nothing: the count of the options
};

// "#STYLE", "#STYLE/SEED" or "#STYLE/SEED/COUNT", the seed within 32 bits (or empty: drawn) and
// the count from 1 to 32767; nothing for anything else.
std::optional<TextLink> ParseTextLink(std::string_view text);
// The link with its seed and count: "#arabian/4242/3".
std::string FormatTextLink(StyleIndex style, std::uint32_t seed, std::int16_t count);

}  // namespace scornsmith
