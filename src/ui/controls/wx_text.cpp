// Converting text between the program's code page and wxWidgets' strings.
#include "ui/controls/wx_text.h"

#include <wx/textctrl.h>

#include <array>

#include "data/code_page.h"

namespace scornsmith {
namespace {

// Every Windows-1252 code point lies in the basic plane, so one wchar_t holds it everywhere.
using CharTable = std::array<wchar_t, 256>;

const CharTable& Characters() {
  static const CharTable table = [] {
    CharTable t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<wchar_t>(Cp1252ToCodePoint(b));
    return t;
  }();
  return table;
}

// Puts the characters of text into wide, reusing its memory; with lfOnly the CR of each CR LF
// pair is left out on the way.
void Widen(std::string_view text, bool lfOnly, wxString& wide) {
  const CharTable& characters = Characters();
  wide.resize(text.size());
  wxString::iterator out = wide.begin();
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (lfOnly && byte == '\r' && i + 1 < size && text[i + 1] == '\n') continue;
    *out++ = characters[byte];
  }
  wide.erase(out, wide.end());
}

wxString Widen(std::string_view text, bool lfOnly) {
  wxString wide;
  Widen(text, lfOnly, wide);
  return wide;
}

}  // namespace

wxString ToWx(std::string_view text) { return Widen(text, false); }

wxString FileNameToWx(std::string_view name) {
  const wxString wide = wxString::FromUTF8(name.data(), name.size());
  return wide.empty() && !name.empty() ? ToWx(name) : wide;
}

wxString ToWxNaming(std::string_view text, std::string_view fileName) {
  if (fileName.empty()) return ToWx(text);
  wxString shown;
  for (std::size_t at = text.find(fileName); at != std::string_view::npos;
       at = text.find(fileName)) {
    shown += ToWx(text.substr(0, at)) + FileNameToWx(fileName);
    text.remove_prefix(at + fileName.size());
  }
  return shown + ToWx(text);
}

wxString DisplayText(std::string_view text) { return Widen(text, true); }

void DisplayText(std::string_view text, wxString& shown) { Widen(text, true, shown); }

std::string FromWx(const wxString& text) {
  std::string bytes;
  bytes.reserve(text.length());
  for (wxUniChar c : text) {
    auto byte = CodePointToCp1252(static_cast<char32_t>(c.GetValue()));
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

std::string ClipboardText(std::string_view text) {
  std::string utf8;
  Cp1252ToUtf8WithLf(text, utf8);
  return utf8;
}

}  // namespace scornsmith
