// Reading and writing the hand-edited word-list format.
#include "data/word_list_source.h"

#include <charconv>
#include <optional>

#include "data/code_page.h"
#include "data/scramble.h"

namespace scornsmith {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankLine(std::string_view line) {
  for (const char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

[[noreturn]] void Fail(const std::string& fileName, std::size_t lineNumber,
                       const std::string& reason) {
  throw WordListSourceError(fileName + ":" + std::to_string(lineNumber) + ": " + reason);
}

// The key of a "[N]" line; nothing when the line is not bracketed. Throws for a bracketed line
// whose key is not a number from 0 to 4294967295.
std::optional<ListKey> ParseHeader(std::string_view line, const std::string& fileName,
                                   std::size_t lineNumber) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  const std::string_view digits = line.substr(1, line.size() - 2);
  ListKey key = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
  bool allDigits = !digits.empty();
  for (const char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
  if (!allDigits || error != std::errc() || end != digits.data() + digits.size()) {
    Fail(fileName, lineNumber,
         "a list header must be [N] with N a number from 0 to 4294967295, not " +
             std::string(line) + " (write \\" + std::string(line) + " for such a word)");
  }
  return key;
}

// Whether a word needs a backslash in front to read back as itself.
bool NeedsEscape(std::string_view word) {
  if (word.empty() || IsBlank(word.front()) || IsBlank(word.back())) return true;
  return word.front() == '#' || word.front() == '\\' || word.front() == '[';
}

}  // namespace

void ParseWordListSource(std::string_view text, const std::string& fileName, WordListSet& set) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  WordList* current = nullptr;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (IsBlankLine(line) || line.front() == '#') continue;
    if (line.find('\r') != std::string_view::npos) {
      Fail(fileName, lineNumber, "a carriage return inside a line");
    }
    if (line.find('\0') != std::string_view::npos) {
      Fail(fileName, lineNumber, "a NUL character inside a line");
    }
    if (const auto key = ParseHeader(line, fileName, lineNumber)) {
      if (const auto seen = set.origins.find(*key); seen != set.origins.end()) {
        Fail(fileName, lineNumber,
             "key " + std::to_string(*key) + " is already defined in " + seen->second);
      }
      set.origins[*key] = fileName + ":" + std::to_string(lineNumber);
      current = &set.lists[*key];
      continue;
    }
    if (current == nullptr) {
      Fail(fileName, lineNumber, "a word before the first [N] list header");
    }
    std::string_view word = line;
    if (word.front() == '\\') {
      word.remove_prefix(1);
    } else if (IsBlank(word.front()) || IsBlank(word.back())) {
      Fail(fileName, lineNumber,
           "the word starts or ends with a blank (start the line with \\ to keep it)");
    }
    auto converted = Utf8ToCp1252(word);
    if (!converted) {
      Fail(fileName, lineNumber, "invalid UTF-8 or a character that Windows-1252 cannot hold");
    }
    if (converted->size() > kMaxListStringLength) {
      Fail(fileName, lineNumber, "the word is longer than 32,766 bytes");
    }
    current->push_back(std::move(*converted));
  }
}

std::string DescribeListKey(ListKey key) {
  for (const StyleKeys& style : kStyleKeys) {
    if (key >= style.firstKey && key < style.firstKey + style.slots) {
      return std::string(style.name) + ", slot " + std::to_string(key - style.firstKey + 1) +
             " of " + std::to_string(style.slots);
    }
  }
  return {};
}

std::string WriteWordListSource(const std::map<ListKey, WordList>& lists) {
  std::string out =
      "# Word lists: [N] opens the list under key N, one word per line.\n"
      "# A line starting with \\ holds the rest of the line exactly.\n";
  for (const auto& [key, words] : lists) {
    const std::string style = DescribeListKey(key);
    out += "\n# " + (style.empty() ? "not read by any style" : style) + "\n";
    out += "[" + std::to_string(key) + "]\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      if (word.find_first_of("\r\n") != std::string::npos) {
        throw WordListSourceError("key " + std::to_string(key) + ", word " + std::to_string(i + 1) +
                                  ": holds a line break, which a word-list file cannot hold");
      }
      if (NeedsEscape(word)) out += '\\';
      out += Cp1252ToUtf8(word);
      out += '\n';
    }
  }
  return out;
}

}  // namespace scornsmith
