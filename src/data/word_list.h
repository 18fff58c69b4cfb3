// The basic types of the word-list store: a list of words and the key it is stored under.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scornsmith {

// Names one word list; keys 0 to 11 are the slots of the three styles.
using ListKey = std::uint32_t;

// The words of one list, in file order. Each word is text in the Windows-1252 code page.
using WordList = std::vector<std::string>;

// Where a style's word slots lie among the keys: slot i (from 0) reads the list under
// firstKey + i. The layout is part of the data file's format.
struct StyleKeys {
  const char* name;  // the style's name, as people read it
  ListKey firstKey;
  ListKey slots;
};

inline constexpr StyleKeys kShakespeareanKeys{"Shakespearean", 0, 3};
inline constexpr StyleKeys kModernKeys{"Modern", 3, 4};
inline constexpr StyleKeys kArabianKeys{"Arabian", 7, 5};
inline constexpr StyleKeys kStyleKeys[] = {kShakespeareanKeys, kModernKeys, kArabianKeys};

}  // namespace scornsmith
