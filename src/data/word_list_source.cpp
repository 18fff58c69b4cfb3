// Reading and writing the hand-edited word-list format.
#include "data/word_list_source.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "data/code_page.h"
#include "data/scramble.h"
#include "scornsmith/build_config.h"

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

namespace {

// What to say of the first control character in text (a tab only when tabs count), or nothing.
std::optional<std::string> FindControl(std::string_view text, bool tabs) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControlCharacter(byte) && (tabs || byte != '\t')) {
      char code[8];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(Cp1252ToCodePoint(byte)));
      return std::string("a control character (") + code + "), which a word may not hold";
    }
  }
  return std::nullopt;
}

// The limits below are worded as the data file's reader words them.
static_assert(kMaxDataFileWords == 1048576 && kMaxDataFileLists == 1048576);

// Takes a source one line at a time (without its LF), adding its lists to a set. A list or a
// word past what a data file can hold is refused at its line, so that an endless source costs
// no more memory than the largest set a data file can take.
class SourceParser {
 public:
  SourceParser(const std::string& name, WordListSet& lists) : fileName(name), set(lists) {
    for (const auto& entry : set.lists) words += entry.second.size();
  }

  void Line(std::string_view line) {
    ++lineNumber;
    if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlankLine(line) || line.front() == '#') return;
    if (line.find('\r') != std::string_view::npos) Fail("a carriage return inside a line");
    if (line.find('\0') != std::string_view::npos) Fail("a NUL character inside a line");
    // Converted first, so that no message below repeats a control character to the terminal.
    auto converted = Utf8ToCp1252(line);
    if (!converted) Fail("invalid UTF-8 or a character that Windows-1252 cannot hold");
    // A tab is first a blank, which a word may not start or end with, then a control.
    if (const auto control = FindControl(*converted, false)) Fail(*control);
    if (const auto key = ParseHeader(line, fileName, lineNumber)) {
      if (const auto seen = set.origins.find(*key); seen != set.origins.end()) {
        Fail("key " + std::to_string(*key) + " is already defined in " + seen->second);
      }
      if (set.lists.size() == kMaxDataFileLists) {
        Fail("one list more than the 1,048,576 that a data file can hold");
      }
      set.origins[*key] = fileName + ":" + std::to_string(lineNumber);
      current = &set.lists[*key];
      return;
    }
    if (current == nullptr) Fail("a word before the first [N] list header");
    if (words == kMaxDataFileWords) {
      Fail("one word more than the 1,048,576 that a data file can hold");
    }
    // The line is not blank, and its first and last bytes are those of the word: a backslash and
    // blanks are the same bytes in both code pages.
    std::string word = std::move(*converted);
    if (line.front() == '\\') {
      word.erase(0, 1);
    } else if (IsBlank(line.front()) || IsBlank(line.back())) {
      Fail("the word starts or ends with a blank (start the line with \\ to keep it)");
    }
    if (const auto control = FindControl(word, true)) Fail(*control);
    if (const std::size_t stored = StoredLength(word, build::kDataKey);
        stored > kMaxListStringLength) {
      Fail("the word takes " + std::to_string(stored) +
           " bytes in a data file, more than the 32,766 a data file can hold");
    }
    current->push_back(std::move(word));
    ++words;
  }

  // A line cut at the limit: a comment is skipped whatever its length, anything else refused.
  void LongLine(std::string_view start) {
    if (lineNumber == 0 && start.starts_with("\xEF\xBB\xBF")) start.remove_prefix(3);
    if (!start.starts_with('#')) {
      ++lineNumber;
      Fail("the line is longer than " + std::to_string(kMaxSourceLineLength) +
           " bytes, more than any word can take");
    }
    Line("#");
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    ::scornsmith::Fail(fileName, lineNumber, reason);
  }

  const std::string& fileName;
  WordListSet& set;
  WordList* current = nullptr;
  std::size_t lineNumber = 0;
  std::size_t words = 0;  // in the whole set
};

}  // namespace

void ParseWordListSource(std::string_view text, const std::string& fileName, WordListSet& set) {
  SourceParser parser(fileName, set);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.size() > kMaxSourceLineLength) {
      parser.LongLine(line);
    } else {
      parser.Line(line);
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void ReadWordListSource(std::istream& in, const std::string& fileName, WordListSet& set) {
  SourceParser parser(fileName, set);
  std::string line;
  bool skipping = false;  // inside a long comment, up to its line break
  std::vector<char> chunk(1 << 16);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    std::string_view data(chunk.data(), static_cast<std::size_t>(in.gcount()));
    while (!data.empty()) {
      const std::size_t end = data.find('\n');
      const std::string_view piece = data.substr(0, end);
      data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
      if (!skipping) {
        line.append(piece.substr(0, kMaxSourceLineLength + 1 - line.size()));
        if (line.size() > kMaxSourceLineLength) {
          parser.LongLine(line);
          line.clear();
          skipping = true;
        }
      }
      if (end != std::string_view::npos) {
        if (!skipping) parser.Line(line);
        line.clear();
        skipping = false;
      }
    }
  }
  if (in.bad()) throw WordListSourceError(fileName + ": " + std::strerror(errno));
  if (!line.empty() && !skipping) parser.Line(line);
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
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of a literal + std::string
    // that it inlines into the insert.
    out += "\n# ";
    out += style.empty() ? "not read by any style" : style;
    out += "\n[";
    out += std::to_string(key);
    out += "]\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      if (word.find_first_of("\r\n") != std::string::npos) {
        throw WordListSourceError("key " + std::to_string(key) + ", word " + std::to_string(i + 1) +
                                  ": holds a line break, which a word-list file cannot hold");
      }
      if (const auto control = FindControl(word, true)) {
        throw WordListSourceError("key " + std::to_string(key) + ", word " + std::to_string(i + 1) +
                                  ": holds " + *control);
      }
      if (NeedsEscape(word)) out += '\\';
      out += Cp1252ToUtf8(word);
      out += '\n';
    }
  }
  return out;
}

bool IsWordListSource(std::string_view head) {
  return head.size() >= 2 && head[0] != '\0' && head[1] != '\0';
}

InsultData PackWordLists(WordListSet&& set, std::size_t& words) {
  if (set.lists.empty()) throw WordListSourceError("the inputs hold no [N] lists");
  InsultData store;
  words = 0;
  for (auto& [key, list] : set.lists) {
    words += list.size();
    store.SetList(key, std::move(list));
  }
  return store;
}

}  // namespace scornsmith
