// The count field's rule, its range taken from the options table.
#include "app/count_text.h"

#include <charconv>
#include <cstddef>

#include "app/texts.h"
#include "settings/options.h"

namespace scornsmith {

// The text is trimmed by moving two indexes inward, so no copy is made. " +12\t" reads as 12,
// while "1 2" is refused because the inner blank is never skipped.
std::optional<std::int16_t> ParseCountText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  // from_chars takes a minus but no plus, so the plus is stepped over here. The check after it
  // keeps "+-5" from reading as -5.
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin < end && text[begin] == '-') return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  long number = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [stop, error] = std::from_chars(first, last, number);
  // Parsing must end at the last character, so "12a" is refused although 12 was read.
  if (error != std::errc() || stop != last) return std::nullopt;
  if (number < INT16_MIN || number > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(number);
}

CountReading ReadCountText(const std::string& text) {
  constexpr const OptionField& count = FieldOf(&Options::insultCount);
  CountReading reading{ParseCountText(text), {}};
  // An out-of-range number keeps its value beside the message, which lets ExchangeCount store it
  // all the same.
  if (!reading.value) {
    reading.message = kNotAnIntegerMessage;
  } else if (*reading.value < count.minimum || *reading.value > count.maximum) {
    reading.message = RangeMessage(count.minimum, count.maximum);
  }
  return reading;
}

}  // namespace scornsmith
