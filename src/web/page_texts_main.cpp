// Prints the page's named texts for the build to fill into the page, one a line: the name, a tab,
// the text as HTML (UTF-8, escaped, line breaks as character references). Each text that marks
// a mnemonic with "&" comes a second time as NAME:label, its mnemonic underlined, and a third as
// NAME:key, the mnemonic's letter in lower case (an access key).
#include <cctype>
#include <cstdio>
#include <string>

#include "data/code_page.h"
#include "web/page_texts.h"

namespace {

std::string Escaped(const std::string& text, bool mnemonic) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (mnemonic && c == '&' && i + 1 < text.size()) {
      out += "<u>" + Escaped(text.substr(i + 1, 1), false) + "</u>";
      ++i;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case ';':
        out += "&#59;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\\':
        out += "&#92;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

int main() {
  for (const auto& [name, text] : scornsmith::PageTexts()) {
    std::string page;
    scornsmith::Cp1252ToUtf8WithLf(text, page);
    std::printf("%s\t%s\n", name.c_str(), Escaped(page, false).c_str());
    const std::size_t mnemonic = page.find('&');
    if (mnemonic != std::string::npos && mnemonic + 1 < page.size()) {
      std::printf("%s:label\t%s\n", name.c_str(), Escaped(page, true).c_str());
      const char key =
          static_cast<char>(std::tolower(static_cast<unsigned char>(page[mnemonic + 1])));
      std::printf("%s:key\t%s\n", name.c_str(), Escaped(std::string(1, key), false).c_str());
    }
  }
  return 0;
}
