// Conversion between the program's 8-bit code page, Windows-1252, and Unicode. The five bytes
// that Windows-1252 leaves undefined map to the code points of the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scornsmith {

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);
// The text as wide characters, one per byte (every character of the code page lies in the basic
// plane): what the Windows calls that take wide text are given.
std::wstring Cp1252ToWide(std::string_view text);
// The text with each CR LF pair turned into a lone LF, the line break of Linux programs; any other
// CR stays.
std::string ToLfLineBreaks(std::string_view text);
// Both at once, in one pass: the text in UTF-8 with each CR LF pair turned into a lone LF, put
// into out in place of what it held, whose memory is reused.
void Cp1252ToUtf8WithLf(std::string_view text, std::string& out);

// A byte that stands for a control character: C0, DEL, and the undefined bytes, whose code
// points (U+0081, U+008D, U+008F, U+0090, U+009D) are C1 controls.
bool IsControlCharacter(unsigned char byte);

// The text with every control character shown as '?', line breaks too, so that no word from a
// data file can send a terminal an escape sequence or make an insult more than one line.
std::string WithoutControls(std::string_view text);
// What a program prints of a word: WithoutControls, in UTF-8.
std::string PrintedWord(std::string_view word);
// What a program prints of one insult as the engine keeps it: its line end (the final CR LF) a
// lone LF, and the rest as PrintedWord, so that CRs and LFs of its words are '?'. Every program
// that prints insults prints this form, insult by insult.
std::string PrintedForm(std::string_view insult);

// Nothing when text is not valid UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

}  // namespace scornsmith
