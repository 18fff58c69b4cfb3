// Windows-1252 to Unicode and back, with a table for the bytes 0x80 to 0x9F.
#include "data/code_page.h"

#include <algorithm>
#include <array>

namespace scornsmith {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes the UTF-8 bytes of c at to; the end of what it wrote.
char* PutUtf8(char* to, char32_t c) {
  if (c < 0x80) {
    *to++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *to++ = static_cast<char>(0xC0 | (c >> 6));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *to++ = static_cast<char>(0xE0 | (c >> 12));
    *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *to++ = static_cast<char>(0xF0 | (c >> 18));
    *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return to;
}

void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, static_cast<std::size_t>(PutUtf8(bytes, c) - bytes));
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // ASCII, nearly all of any word list, is copied in whole runs.
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
    out.append(text, i, end - i);
    if (end < text.size())
      AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(text[end++])));
    i = end;
  }
  return out;
}

std::wstring Cp1252ToWide(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (const char c : text) {
    wide += static_cast<wchar_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  }
  return wide;
}

void Cp1252ToUtf8WithLf(std::string_view text, std::string& out) {
  // Three bytes at most for each byte in (every code point of the code page lies in the basic
  // plane): written through a pointer, then cut to size.
  out.resize(text.size() * 3);
  char* to = out.data();
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r' && i + 1 < size && text[i + 1] == '\n') continue;
    to = PutUtf8(to, Cp1252ToCodePoint(byte));
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string ToLfLineBreaks(std::string_view text) {
  std::string lf;
  lf.reserve(text.size());
  // Copy whole runs up to each CR; only a CR directly before an LF is dropped.
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t cr = std::min(text.find('\r', i), text.size());
    lf.append(text, i, cr - i);
    if (cr < text.size() && (cr + 1 == text.size() || text[cr + 1] != '\n')) lf.push_back('\r');
    i = cr + 1;
  }
  return lf;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t c;
    std::size_t length;
    if (lead < 0x80) {
      c = lead;
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      c = lead & 0x1F;
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      c = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      c = lead & 0x07;
      length = 4;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      return std::nullopt;
    }
    const auto byte = CodePointToCp1252(c);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += length;
  }
  return out;
}

bool IsControlCharacter(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F ||
         (byte >= 0x80 && byte <= 0x9F && Cp1252ToCodePoint(byte) == byte);
}

std::string WithoutControls(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (IsControlCharacter(static_cast<unsigned char>(c))) c = '?';
  }
  return shown;
}

std::string PrintedWord(std::string_view word) { return Cp1252ToUtf8(WithoutControls(word)); }

std::string PrintedForm(std::string_view insult) {
  constexpr std::string_view kLineEnd = "\r\n";
  if (!insult.ends_with(kLineEnd)) return PrintedWord(insult);
  return PrintedWord(insult.substr(0, insult.size() - kLineEnd.size())) + "\n";
}

}  // namespace scornsmith
