// Arbitrary bytes as a profile file, edited in memory: every allowed write must read back,
// change nothing when repeated, keep every line it did not change and the other values. One
// name pair is edited per input, so that each run parses the text only a few times; and a
// beginning that decides a lookup or edit must give what the whole text gives.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/profile_format.h"

namespace {

using scornsmith::EditProfile;
using scornsmith::FindProfileValue;

void Check(bool ok) {
  if (!ok) std::abort();
}

// Split on CRLF, CR and LF, written apart from the parser so that the two can disagree.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.starts_with("\xEF\xBB\xBF")) {
    lines.push_back(text.substr(0, 3));
    text.remove_prefix(3);
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The lines of after equal those of before except for at most `removed` lines of before
// replaced by at most `added` others, all in one place.
void CheckOneChange(std::string_view before, std::string_view after, std::size_t removed,
                    std::size_t added) {
  std::vector<std::string_view> a = SplitLines(before), b = SplitLines(after);
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  Check(a.size() - prefix - suffix <= removed);
  Check(b.size() - prefix - suffix <= added);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The names the file holds, and a few it does not.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> sections = scornsmith::ListProfileSections(text);
  for (std::size_t i = 0; i < sections.size() && i < 2; ++i) {
    std::vector<std::string> keys = scornsmith::ListProfileKeys(text, sections[i]);
    for (std::size_t j = 0; j < keys.size() && j < 2; ++j) pairs.emplace_back(sections[i], keys[j]);
    pairs.emplace_back(sections[i], "fuzzkey");
  }
  pairs.emplace_back("settings", "num");
  pairs.emplace_back("fuzzsection", "k");

  // One pair is edited and one other watched, both chosen by the input's length.
  const auto& [section, key] = pairs[size % pairs.size()];
  const auto& [otherSection, otherKey] = pairs[(size / pairs.size()) % pairs.size()];
  const std::optional<std::string> other = FindProfileValue(text, otherSection, otherKey);
  std::optional<std::string> set = EditProfile(text, section, key, "v1");
  Check(set.has_value() == scornsmith::ProfileWriteAllowed(section, key, "v1"));
  if (set) {
    Check(FindProfileValue(*set, section, key) == "v1");
    Check(EditProfile(*set, section, key, "v1") == set);
    CheckOneChange(text, *set, 1, 2);
    const std::optional<std::string> now = FindProfileValue(*set, otherSection, otherKey);
    Check(now == other || now == "v1");
    std::optional<std::string> removed = EditProfile(text, section, key, std::nullopt);
    Check(removed.has_value());
    CheckOneChange(text, *removed, 1, 0);
  }

  // A beginning of whole lines that decides the pair decides it as the whole text does: the
  // same value, and edits that leave the rest of the text as it is.
  int cuts = 0;
  for (std::size_t cut = text.find('\n'); cut != std::string::npos;
       cut = text.find('\n', cut + 1)) {
    const std::string_view head = std::string_view(text).substr(0, cut + 1);
    const std::string_view rest = std::string_view(text).substr(cut + 1);
    for (const std::optional<std::string_view> name :
         {std::optional<std::string_view>(key), std::optional<std::string_view>()}) {
      if (!scornsmith::ProfileHeadDecides(head, section, name)) continue;
      if (name) Check(FindProfileValue(head, section, key) == FindProfileValue(text, section, key));
      for (const std::optional<std::string_view> value :
           {std::optional<std::string_view>("v2"), std::optional<std::string_view>()}) {
        const std::optional<std::string> whole = EditProfile(text, section, name, value);
        const std::optional<std::string> part = EditProfile(head, section, name, value);
        Check(whole.has_value() == part.has_value());
        if (whole) Check(*whole == *part + std::string(rest));
      }
    }
    // Enough cuts to cover the cases; each is a parse of the beginning.
    if (++cuts == 32) break;
  }
  return 0;
}
