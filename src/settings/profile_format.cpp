// Profile text parsed into lines that remember their byte ranges, so that an edit splices the
// original text and leaves every other byte as it was.
#include "settings/profile_format.h"

#include <algorithm>
#include <cstddef>

namespace scornsmith {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// The first CR or LF at or after pos, or npos. A plain loop: find_first_of searches its set once
// per byte of the text.
std::size_t FindLineBreak(std::string_view text, std::size_t pos) {
  for (; pos < text.size(); ++pos) {
    if (text[pos] == '\r' || text[pos] == '\n') return pos;
  }
  return std::string_view::npos;
}

std::string_view CutAtNul(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string_view RemoveQuotes(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

// Upper case in Windows-1252, the code page the file's names are written in.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    case 0xFF:
      return 0x9F;
    default:
      return c;
  }
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

enum class LineKind { kBlank, kSection, kEntry };

struct Line {
  std::size_t begin = 0;  // first byte of the line
  std::size_t end = 0;    // first byte of its line break (or the end of the text)
  std::size_t next = 0;   // first byte after its line break
  LineKind kind = LineKind::kBlank;
  std::string_view name;   // section or key name, blanks removed
  std::string_view value;  // blanks removed, quotes not yet
  bool hasEquals = false;
  // A new value replaces the bytes from here to the line break; with no "=", one is added here.
  std::size_t valueStart = 0;
};

class ProfileText {
 public:
  explicit ProfileText(std::string_view contents) : text(contents) {
    std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (pos < text.size()) {
      Line line;
      line.begin = pos;
      std::size_t brk = FindLineBreak(text, pos);
      if (brk == std::string_view::npos) {
        line.end = line.next = text.size();
      } else {
        line.end = brk;
        line.next =
            brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
        if (lineBreak.empty()) lineBreak = text.substr(brk, line.next - brk);
      }
      Classify(line);
      lines.push_back(line);
      pos = line.next;
    }
    if (lineBreak.empty()) lineBreak = "\n";
  }

  std::string_view Text() const { return text; }
  std::string_view LineBreak() const { return lineBreak; }
  const std::vector<Line>& Lines() const { return lines; }

  // Index of the first header named section, or the number of lines when there is none.
  std::size_t FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].kind == LineKind::kSection && SameName(lines[i].name, section)) return i;
    }
    return lines.size();
  }

  // Index of the line after the section whose header is at index header.
  std::size_t SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines.size() && lines[i].kind != LineKind::kSection) ++i;
    return i;
  }

  // Index of the first entry named key in the section whose header is at index header, or the
  // number of lines when there is none.
  std::size_t FindEntry(std::size_t header, std::string_view key) const {
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
      if (lines[i].kind == LineKind::kEntry && SameName(lines[i].name, key)) return i;
    }
    return lines.size();
  }

 private:
  void Classify(Line& line) const {
    std::string_view content = text.substr(line.begin, line.end - line.begin);
    std::string_view trimmed = TrimLeft(content);
    std::size_t indent = content.size() - trimmed.size();
    if (trimmed.empty()) return;
    if (trimmed.front() == '[') {
      std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) {
        line.kind = LineKind::kSection;
        line.name = Trim(CutAtNul(trimmed.substr(1, close - 1)));
        return;
      }
    }
    line.kind = LineKind::kEntry;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
      line.name = Trim(CutAtNul(trimmed));
      line.valueStart = line.begin + indent + TrimRight(trimmed).size();
      return;
    }
    line.hasEquals = true;
    line.name = Trim(CutAtNul(trimmed.substr(0, equals)));
    std::string_view after = trimmed.substr(equals + 1);
    std::string_view afterBlanks = TrimLeft(after);
    line.valueStart = line.begin + indent + equals + 1 + (after.size() - afterBlanks.size());
    line.value = Trim(CutAtNul(after));
  }

  std::string_view text;
  std::string_view lineBreak;
  std::vector<Line> lines;
};

bool HasLineBreakOrNul(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void AddUnique(std::vector<std::string>& names, std::string_view name) {
  if (std::none_of(names.begin(), names.end(),
                   [&](const std::string& known) { return SameName(known, name); })) {
    names.emplace_back(name);
  }
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view contents, std::string_view section,
                                            std::string_view key) {
  ProfileText text(contents);
  std::size_t header = text.FindSection(Trim(section));
  if (header == text.Lines().size()) return std::nullopt;
  std::size_t entry = text.FindEntry(header, Trim(key));
  if (entry == text.Lines().size() || !text.Lines()[entry].hasEquals) return std::nullopt;
  return std::string(RemoveQuotes(text.Lines()[entry].value));
}

std::vector<std::string> ListProfileSections(std::string_view contents) {
  ProfileText text(contents);
  std::vector<std::string> names;
  for (const Line& line : text.Lines()) {
    if (line.kind == LineKind::kSection) AddUnique(names, line.name);
  }
  return names;
}

std::vector<std::string> ListProfileKeys(std::string_view contents, std::string_view section) {
  ProfileText text(contents);
  std::vector<std::string> names;
  std::size_t header = text.FindSection(Trim(section));
  if (header == text.Lines().size()) return names;
  std::size_t end = text.SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const Line& line = text.Lines()[i];
    if (line.kind == LineKind::kEntry && line.hasEquals && !line.name.starts_with(';')) {
      AddUnique(names, line.name);
    }
  }
  return names;
}

bool ProfileHeadDecides(std::string_view head, std::string_view section,
                        std::optional<std::string_view> key) {
  ProfileText text(head);
  const std::size_t lines = text.Lines().size();
  const std::size_t header = text.FindSection(Trim(section));
  if (header == lines) return false;
  if (text.SectionEnd(header) < lines) return true;
  return key && text.FindEntry(header, Trim(*key)) + 1 < lines;
}

std::string CleanProfileDefault(std::string_view defaultValue) {
  return std::string(RemoveQuotes(TrimRight(defaultValue)));
}

bool ProfileWriteAllowed(std::string_view section, std::optional<std::string_view> key,
                         std::optional<std::string_view> value) {
  if (HasLineBreakOrNul(section) || section.find(']') != std::string_view::npos) return false;
  if (key) {
    std::string_view name = Trim(*key);
    if (HasLineBreakOrNul(name) || name.find('=') != std::string_view::npos ||
        name.starts_with('[')) {
      return false;
    }
  }
  return !value || !HasLineBreakOrNul(*value);
}

std::optional<std::string> EditProfile(std::string_view contents, std::string_view section,
                                       std::optional<std::string_view> key,
                                       std::optional<std::string_view> value) {
  if (!ProfileWriteAllowed(section, key, value)) return std::nullopt;
  section = Trim(section);
  ProfileText text(contents);
  const std::vector<Line>& lines = text.Lines();
  const std::string_view eol = text.LineBreak();
  std::size_t header = text.FindSection(section);
  bool found = header < lines.size();

  std::string out;
  auto splice = [&](std::size_t from, std::size_t to, std::string_view insert) {
    out.reserve(contents.size() - (to - from) + insert.size());
    out.append(contents.substr(0, from));
    out.append(insert);
    out.append(contents.substr(to));
    return out;
  };

  if (!key) {
    if (!found) return std::string(contents);
    std::size_t end = text.SectionEnd(header);
    std::size_t to = end < lines.size() ? lines[end].begin : contents.size();
    return splice(lines[header].begin, to, {});
  }
  std::string_view name = Trim(*key);

  if (!found) {
    if (!value) return std::string(contents);
    std::string added;
    bool open = !lines.empty() && lines.back().next == lines.back().end;
    if (open) added.append(eol);
    added.append("[").append(section).append("]").append(eol);
    added.append(name).append("=").append(*value).append(eol);
    return splice(contents.size(), contents.size(), added);
  }

  std::size_t entry = text.FindEntry(header, name);
  if (entry < lines.size()) {
    const Line& line = lines[entry];
    if (!value) {
      // A lone CR left before an LF would join them into one line break and swallow the blank
      // line that follows; an LF after the CR keeps the two line breaks apart.
      const Line& before = lines[entry - 1];
      bool joins = contents.substr(before.end, before.next - before.end) == "\r" &&
                   contents.substr(line.next, 1) == "\n";
      return splice(line.begin, line.next, joins ? "\n" : "");
    }
    std::string replaced(line.hasEquals ? "" : "=");
    replaced.append(*value);
    return splice(line.valueStart, line.end, replaced);
  }

  if (!value) return std::string(contents);
  std::size_t last = header;
  std::size_t end = text.SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].kind != LineKind::kBlank) last = i;
  }
  std::string added;
  if (lines[last].next == lines[last].end) added.append(eol);
  added.append(name).append("=").append(*value);
  // As above: a CR written before an LF would swallow the blank line that follows.
  added.append(eol == "\r" && contents.substr(lines[last].next, 1) == "\n" ? "\r\n" : eol);
  return splice(lines[last].next, lines[last].next, added);
}

}  // namespace scornsmith
