// Filling a message's placeholder: the one way the programs put a name or a number into a text.
#pragma once

#include <string>
#include <string_view>

namespace scornsmith {

// text with every placeholder replaced by value, left to right; what value brings in is not
// looked at again.
inline std::string FillPlaceholder(std::string_view text, std::string_view placeholder,
                                   std::string_view value) {
  if (placeholder.empty()) return std::string(text);
  std::string result;
  for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder)) {
    result.append(text.substr(0, at)).append(value);
    text.remove_prefix(at + placeholder.size());
  }
  return result.append(text);
}

}  // namespace scornsmith
