// Reading and writing the link form.
#include "app/link.h"

#include <cctype>
#include <charconv>

namespace scornsmith {
namespace {

// A run of decimal digits as a number no greater than maximum; nothing otherwise.
std::optional<std::uint64_t> Digits(std::string_view text, std::uint64_t maximum) {
  if (text.empty()) return std::nullopt;
  // Once every character is known to be a digit, from_chars must consume them all, so stop needs
  // no check and an error can only mean a number too large for 64 bits.
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value > maximum) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TextLink> ParseTextLink(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  const std::size_t slash = text.find('/');
  // Without a slash, slash is npos and substr takes the whole rest, so "#Modern" gives the name
  // "modern" after lowering.
  std::string name(text.substr(0, slash));
  for (char& c : name) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::optional<StyleIndex> style = FindStyle(name);
  if (!style) return std::nullopt;
  TextLink link{*style, std::nullopt, std::nullopt};
  if (slash == std::string_view::npos) return link;
  const std::string_view rest = text.substr(slash + 1);
  const std::size_t second = rest.find('/');
  const std::string_view seed = rest.substr(0, second);
  // An empty seed is left unset and parsing goes on, so "#arabian//3" asks for three insults from
  // a drawn seed.
  if (!seed.empty()) {
    const auto value = Digits(seed, UINT32_MAX);
    if (!value) return std::nullopt;
    link.seed = static_cast<std::uint32_t>(*value);
  }
  if (second == std::string_view::npos) return link;
  // Everything after the second slash must be digits, so "#arabian/7/", "#arabian/7/3/" and
  // "#arabian/7/0" are all refused.
  const auto count = Digits(rest.substr(second + 1), INT16_MAX);
  if (!count || *count < 1) return std::nullopt;
  link.count = static_cast<std::int16_t>(*count);
  return link;
}

// Nothing is checked here: the caller must pass a valid style index, and a count of at least 1 if
// ParseTextLink is to read the link back.
std::string FormatTextLink(StyleIndex style, std::uint32_t seed, std::int16_t count) {
  return std::string("#") + kStyles[style].commandName + "/" + std::to_string(seed) + "/" +
         std::to_string(count);
}

}  // namespace scornsmith
