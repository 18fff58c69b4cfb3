#include "ui/wx_text.h"

#include "data/code_page.h"

namespace scornsmith {

wxString ToWx(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char c : text) {
    // Every Windows-1252 code point lies in the basic plane, so one wchar_t holds it everywhere.
    wide.push_back(static_cast<wchar_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
  }
  return wxString(wide);
}

std::string FromWx(const wxString& text) {
  std::string bytes;
  bytes.reserve(text.length());
  for (wxUniChar c : text) {
    auto byte = CodePointToCp1252(static_cast<char32_t>(c.GetValue()));
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

std::string ClipboardText(std::string_view text) { return Cp1252ToUtf8(ToLfLineBreaks(text)); }

}  // namespace scornsmith
