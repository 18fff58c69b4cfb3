/*
 * Turns the line-based template text into DialogTemplate values and hands out the built-in ones by
 * id. ParseDialogTemplate cuts the text into lines, Words splits a line into words, and the first
 * word decides how the rest are read; ReadCommon fills the fields that a dialog and a control
 * share. Order matters: the dialog line must precede the controls, and an item line belongs to the
 * control read last. A bad line throws, so no half-read template is returned. BuiltInTemplate
 * parses the embedded texts on first use and then only looks ids up.
 */
#include "ui/dialog_template.h"

#include <charconv>
#include <map>
#include <optional>

#include "templates/dialog_templates.h"

namespace scornsmith {
namespace {

const std::set<std::string> kControlKinds = {"button",       "static", "picture",  "icon",
                                             "edit",         "updown", "checkbox", "groupbox",
                                             "dropdownlist", "tab"};

// Splits one line into words; a quoted word keeps its blanks and understands \" and \\.
std::vector<std::string> Words(std::string_view line, int lineNumber) {
  std::vector<std::string> words;
  std::size_t i = 0;
  auto fail = [&](const char* what) {
    throw TemplateError("line " + std::to_string(lineNumber) + ": " + what);
  };
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only where a word could start: a#b stays one word, and a # inside
    // quotes is text.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          if (i >= line.size()) break;
          c = line[i++];
          if (c == 'n') c = '\n';
        }
        word.push_back(c);
      }
      if (!closed) fail("unterminated text");
      // An empty text still yields a one-character word, so no word is empty and reading its first
      // character is valid.
      words.push_back("\"" + word);  // the quote marks the word as a text
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word.push_back(line[i++]);
      }
      words.push_back(word);
    }
  }
  return words;
}

std::optional<int> Number(const std::string& word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so 12px would pass as 12 without
  // the end check. Overflow is reported through error.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Reads "id text x y width height styles..." from words[1] on.
template <typename Item>
void ReadCommon(const std::vector<std::string>& words, int lineNumber, Item& item,
                std::string& text) {
  auto fail = [&](const std::string& what) {
    throw TemplateError("line " + std::to_string(lineNumber) + ": " + what);
  };
  if (words.size() < 7) fail("expected an id, a text and four numbers");
  if (words[1] == "-") {
    item.id = kNoId;
  } else if (auto id = Number(words[1]); id && *id >= 0) {
    item.id = *id;
  } else {
    fail("bad id " + words[1]);
  }
  if (words[2].empty() || words[2][0] != '"') fail("expected a quoted text");
  text = words[2].substr(1);
  int* fields[] = {&item.x, &item.y, &item.width, &item.height};
  for (int k = 0; k < 4; ++k) {
    auto n = Number(words[3 + k]);
    if (!n || *n < 0) fail("bad position or size " + words[3 + k]);
    *fields[k] = *n;
  }
  for (std::size_t k = 7; k < words.size(); ++k) {
    if (words[k][0] == '"') fail("unexpected text");
    item.styles.insert(words[k]);
  }
}

}  // namespace

const ControlTemplate& DialogTemplate::Control(int controlId) const {
  for (const auto& control : controls) {
    if (control.id == controlId) return control;
  }
  throw std::out_of_range("no control " + std::to_string(controlId));
}

DialogTemplate ParseDialogTemplate(std::string_view text) {
  DialogTemplate dialog;
  bool haveDialog = false;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; npos + 1 would wrap to 0 and read the same text forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    auto words = Words(line, lineNumber);
    // Blank and comment lines are skipped after being counted, so error messages keep the text's
    // own numbering.
    if (words.empty()) continue;
    auto fail = [&](const std::string& what) {
      throw TemplateError("line " + std::to_string(lineNumber) + ": " + what);
    };
    const std::string& kind = words[0];
    if (kind == "dialog") {
      if (haveDialog) fail("a second dialog line");
      ReadCommon(words, lineNumber, dialog, dialog.caption);
      haveDialog = true;
    } else if (kind == "item") {
      if (dialog.controls.empty()) fail("an item before any control");
      if (words.size() != 2 || words[1][0] != '"') fail("expected one quoted text");
      dialog.controls.back().items.push_back(words[1].substr(1));
    } else if (kControlKinds.count(kind)) {
      if (!haveDialog) fail("a control before the dialog line");
      ControlTemplate control;
      control.kind = kind;
      ReadCommon(words, lineNumber, control, control.text);
      for (const auto& other : dialog.controls) {
        // Controls written with the id - all carry kNoId, so only real ids must be unique.
        if (control.id != kNoId && other.id == control.id) {
          fail("a second control " + std::to_string(control.id));
        }
      }
      dialog.controls.push_back(std::move(control));
    } else {
      fail("unknown kind " + kind);
    }
  }
  if (!haveDialog) throw TemplateError("no dialog line");
  return dialog;
}

const DialogTemplate& BuiltInTemplate(int id) {
  // Built once and kept until the program ends, so returned references stay valid. If a text fails
  // to parse, the exception leaves the map unset and the next call tries again.
  static const std::map<int, DialogTemplate> all = [] {
    std::map<int, DialogTemplate> parsed;
    for (std::string_view text : embedded::DialogTemplates()) {
      DialogTemplate dialog = ParseDialogTemplate(text);
      int dialogId = dialog.id;
      // emplace keeps the first template when two share an id.
      parsed.emplace(dialogId, std::move(dialog));
    }
    return parsed;
  }();
  auto found = all.find(id);
  if (found == all.end()) throw TemplateError("no dialog template " + std::to_string(id));
  return found->second;
}

}  // namespace scornsmith
