// Text at the edge between the program's code page (Windows-1252) and wxWidgets' strings.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace scornsmith {

// Every byte is one character: bytes 0x80 to 0x9F through the code page's table.
wxString ToWx(std::string_view text);
// The one conversion of a file name (as file_name.h holds it: UTF-8, or on Linux the name's own
// bytes) into the window's text: as UTF-8, or byte by byte as ToWx when it is not UTF-8.
wxString FileNameToWx(std::string_view name);
// A code-page text that holds fileName (as file_name.h holds it) where it names the file: each
// occurrence of the name through FileNameToWx, the rest through ToWx.
wxString ToWxNaming(std::string_view text, std::string_view fileName);
// The text box's form of a shown text: each CR LF becomes the LF that GTK breaks lines at.
wxString DisplayText(std::string_view text);
// The same into shown, whose memory is reused.
void DisplayText(std::string_view text, wxString& shown);
// Characters the code page cannot hold become '?'.
std::string FromWx(const wxString& text);
// The clipboard's form of a shown text: UTF-8 with LF line breaks, as Linux programs expect.
std::string ClipboardText(std::string_view text);

}  // namespace scornsmith
