// Parses arbitrary text as a word-list source; what parses must write out and read back to the
// same lists.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/word_list_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scornsmith::WordListSet set;
  try {
    scornsmith::ParseWordListSource(text, "fuzz.words", set);
  } catch (const scornsmith::WordListSourceError&) {
    return 0;
  }
  scornsmith::WordListSet again;
  scornsmith::ParseWordListSource(scornsmith::WriteWordListSource(set.lists), "again.words",
                                  again);
  if (again.lists != set.lists) std::abort();
  return 0;
}
