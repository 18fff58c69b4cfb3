// Text at the edge between the program's code page (Windows-1252) and wxWidgets' strings.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace scornsmith {

// Every byte is one character: bytes 0x80 to 0x9F through the code page's table.
wxString ToWx(std::string_view text);
// The text box's form of a shown text: each CR LF becomes the LF that GTK breaks lines at.
wxString DisplayText(std::string_view text);
// The same into shown, whose memory is reused.
void DisplayText(std::string_view text, wxString& shown);
// Characters the code page cannot hold become '?'.
std::string FromWx(const wxString& text);
// The clipboard's form of a shown text: UTF-8 with LF line breaks, as Linux programs expect.
std::string ClipboardText(std::string_view text);

}  // namespace scornsmith
