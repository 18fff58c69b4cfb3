// The word-list source format that people edit by hand: UTF-8 text, "[N]" opens the list under
// key N, one word per line, "#" comments, and a leading backslash for words that would
// otherwise read differently.
#pragma once

#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/insult_data.h"
#include "data/word_list.h"

namespace scornsmith {

// A source that cannot be read, or lists that cannot be written; the message names the file
// and line, or the key and the word's position.
class WordListSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Word lists by key, with the source each list came from.
struct WordListSet {
  std::map<ListKey, WordList> lists;
  std::map<ListKey, std::string> origins;
};

// The longest line a source may hold: a word of the most bytes a data file can store, each
// written as the three UTF-8 bytes that the widest Windows-1252 characters take, with the
// backslash and a CR. Only comment lines may be longer.
inline constexpr std::size_t kMaxSourceLineLength = 3 * 32766 + 2;

// Adds the lists of one source text (named fileName in messages) to set. Throws
// WordListSourceError for a malformed line, a character Windows-1252 cannot hold, a control
// character, a word longer than a data file can store, a key that set already holds, or the
// first list or word that takes set past what a data file can hold (kMaxDataFileLists,
// kMaxDataFileWords).
void ParseWordListSource(std::string_view text, const std::string& fileName, WordListSet& set);
// The same for a source read from in line by line, holding no more than one line of at most
// kMaxSourceLineLength bytes at a time. A read error throws WordListSourceError too.
void ReadWordListSource(std::istream& in, const std::string& fileName, WordListSet& set);

// The source text of lists (words in Windows-1252), with a comment naming each key's style and
// slot. Throws WordListSourceError for a word that holds a line break or another control
// character, which a source cannot hold.
std::string WriteWordListSource(const std::map<ListKey, WordList>& lists);

// The store that "scornsmith-cli pack" writes from set's lists, which it takes; words gets how
// many words they hold. Throws WordListSourceError when set holds no list.
InsultData PackWordLists(WordListSet&& set, std::size_t& words);

// Whether a file that starts with head is a word-list source rather than a data file: a data
// file opens with its 16-bit version, whose high byte is 0 for every version so far, and a
// source is text, which holds no NUL. Anything shorter than the version is taken as a data file.
bool IsWordListSource(std::string_view head);

// "Shakespearean, slot 1 of 3" for the keys the styles read, empty for any other key.
std::string DescribeListKey(ListKey key);

}  // namespace scornsmith
