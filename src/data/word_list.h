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

}  // namespace scornsmith
