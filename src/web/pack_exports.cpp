// The functions of the packing module, which the page loads only when a word-list file is
// picked or dropped: the data layer's pack, as "scornsmith-cli pack" runs it, over a text handed
// in. Texts go out as UTF-8 ending in a NUL; bytes come in through memory the script took with
// malloc; what goes out is valid until the next call.
#include <exception>
#include <string>
#include <string_view>

#include "data/exceptions.h"
#include "data/insult_data.h"
#include "system/memory_files.h"
#include "data/word_list_source.h"

namespace {

// The packed data file's name: the source's with ".dat" in place of its extension.
std::string DataFileName(const std::string& sourceName) {
  const auto dot = sourceName.rfind('.');
  const std::string stem =
      dot == 0 || dot == std::string::npos ? sourceName : sourceName.substr(0, dot);
  return stem + ".dat";
}

struct Packed {
  std::string bytes;
  std::string name;
  std::string message;
};

Packed& Last() {
  static Packed last;
  return last;
}

}  // namespace

extern "C" {

// Packs the word-list source text of size bytes called name. Returns 1 with the data file's
// bytes and name, or 0 with pack's message naming the line it refused.
int scornsmith_pack(const char* name, const char* text, int size) {
  Packed& last = Last();
  last = {};
  const std::string sourceName = name;
  try {
    scornsmith::WordListSet set;
    scornsmith::ParseWordListSource(std::string_view(text, static_cast<std::size_t>(size)),
                                    sourceName, set);
    std::size_t words = 0;
    scornsmith::InsultData store = scornsmith::PackWordLists(std::move(set), words);
    last.name = DataFileName(sourceName);
    scornsmith::FileException error;
    if (!store.Save(last.name, &error)) {
      last.message = error.GetErrorMessage();
      return 0;
    }
    last.bytes = scornsmith::TakeMemoryFile(last.name);
    return 1;
  } catch (const std::exception& failure) {
    last.message = scornsmith::DescribeFailure(failure);
    return 0;
  }
}

const char* scornsmith_pack_message() { return Last().message.c_str(); }
const char* scornsmith_pack_name() { return Last().name.c_str(); }
const char* scornsmith_pack_bytes() { return Last().bytes.data(); }
int scornsmith_pack_size() { return static_cast<int>(Last().bytes.size()); }

}  // extern "C"
