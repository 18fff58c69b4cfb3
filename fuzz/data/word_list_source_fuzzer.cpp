// Parses arbitrary text as a word-list source; what parses must write out and read back to the
// same lists, and every word must go into a data file and come back out byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/scramble.h"
#include "data/word_list_source.h"
#include "scornsmith/build_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scornsmith::WordListSet set;
  try {
    scornsmith::ParseWordListSource(text, "fuzz.words", set);
  } catch (const scornsmith::WordListSourceError&) {
    return 0;
  }
  scornsmith::WordListSet again;
  scornsmith::ParseWordListSource(scornsmith::WriteWordListSource(set.lists), "again.words", again);
  if (again.lists != set.lists) std::abort();
  for (const auto& [key, words] : set.lists) {
    for (const auto& word : words) {
      const std::string stored = scornsmith::EncodeListString(word, scornsmith::build::kDataKey);
      if (stored.size() != scornsmith::StoredLength(word, scornsmith::build::kDataKey) ||
          stored.size() > scornsmith::kMaxListStringLength ||
          scornsmith::DecodeListString(stored, scornsmith::build::kDataKey) != word) {
        std::abort();
      }
    }
  }
  return 0;
}
