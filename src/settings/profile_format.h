// The text of a profile (INI) file read and edited in memory, following the rules of the Win32
// profile functions: names without regard to case, blanks and outer quotes ignored, the first of
// duplicates wins, and an edit keeps every byte it does not have to change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scornsmith {

// The value of key in the first section named section, blanks and one pair of outer quotes
// removed; nullopt when the section or key is missing or the key's line has no "=".
std::optional<std::string> FindProfileValue(std::string_view contents, std::string_view section,
                                            std::string_view key);

// The names of the sections, each once, in file order.
std::vector<std::string> ListProfileSections(std::string_view contents);

// The keys of the first section named section, each once, without those starting with ";".
std::vector<std::string> ListProfileKeys(std::string_view contents, std::string_view section);

// Whether looking up or editing key (nullopt: the whole section) in section gives the same
// result on head, the first whole lines of a text, as on the whole text, whose rest an edit then
// leaves as it is: true when head holds the section's header and its end (the next header), or
// its header, the first line of key and a line after that one.
bool ProfileHeadDecides(std::string_view head, std::string_view section,
                        std::optional<std::string_view> key);

// A default value as a read returns it: trailing blanks and one pair of outer quotes removed.
std::string CleanProfileDefault(std::string_view defaultValue);

// Whether a write of these names and value may go ahead. Refused: a line break or NUL anywhere
// (it would inject lines), a section name with "]" and a key with "=" or starting with "["
// (neither could be found again, and the key could turn its line into a section header).
// No key means the whole section; no value means a removal.
bool ProfileWriteAllowed(std::string_view section, std::optional<std::string_view> key,
                         std::optional<std::string_view> value);

// The contents after setting key to value in section (value nullopt: remove the key; key
// nullopt: remove the section). An existing key is changed where it stands, a new key goes after
// the last non-blank line of its section, a new section at the end of the file; new lines use the
// file's line ending. nullopt when ProfileWriteAllowed refuses the write.
std::optional<std::string> EditProfile(std::string_view contents, std::string_view section,
                                       std::optional<std::string_view> key,
                                       std::optional<std::string_view> value);

}  // namespace scornsmith
