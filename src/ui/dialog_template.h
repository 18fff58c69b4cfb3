// Dialog templates: a window's controls with their ids, texts, positions in dialog units and
// styles, in tab order, read from the text form kept in res/templates.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scornsmith {

// Control id of a control that has none.
inline constexpr int kNoId = -1;

struct ControlTemplate {
  std::string kind;  // button, static, picture, icon, edit, updown, checkbox, groupbox, ...
  int id = kNoId;
  std::string text;  // UTF-8
  int x = 0, y = 0, width = 0, height = 0;
  std::set<std::string> styles;
  std::vector<std::string> items;  // initial entries of a list

  bool Has(const std::string& style) const { return styles.count(style) != 0; }
};

struct DialogTemplate {
  int id = kNoId;
  std::string caption;
  int x = 0, y = 0, width = 0, height = 0;
  std::set<std::string> styles;
  std::vector<ControlTemplate> controls;

  bool Has(const std::string& style) const { return styles.count(style) != 0; }
  // The control with this id; throws std::out_of_range when there is none.
  const ControlTemplate& Control(int controlId) const;
};

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one template; a malformed line throws TemplateError naming the line.
DialogTemplate ParseDialogTemplate(std::string_view text);

// One of the templates built into the program, by its id; throws TemplateError when absent.
const DialogTemplate& BuiltInTemplate(int id);

}  // namespace scornsmith
