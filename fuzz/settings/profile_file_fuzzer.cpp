// Arbitrary bytes as a profile file, given to a read and a write both in memory and on disk.
// Every allowed write must read back, change nothing when repeated, keep every line it did not
// change, and leave on disk exactly the text the in-memory edit gives.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/profile_format.h"
#include "settings/profile_functions.h"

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

class ScratchFile {
 public:
  ScratchFile() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "profile-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data())) directory_ = pattern;
    path_ = (directory_ / "fuzz.ini").string();
  }
  ~ScratchFile() {
    std::error_code error;
    std::filesystem::remove_all(directory_, error);
  }
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path directory_;
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

  std::vector<std::optional<std::string>> values;
  values.reserve(pairs.size());
  for (const auto& [section, key] : pairs) values.push_back(FindProfileValue(text, section, key));

  for (const auto& [section, key] : pairs) {
    std::optional<std::string> set = EditProfile(text, section, key, "v1");
    Check(set.has_value() == scornsmith::ProfileWriteAllowed(section, key, "v1"));
    if (!set) continue;
    Check(FindProfileValue(*set, section, key) == "v1");
    Check(EditProfile(*set, section, key, "v1") == set);
    CheckOneChange(text, *set, 1, 2);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      std::optional<std::string> now = FindProfileValue(*set, pairs[i].first, pairs[i].second);
      Check(now == values[i] || now == "v1");
    }
    std::optional<std::string> removed = EditProfile(text, section, key, std::nullopt);
    Check(removed.has_value());
    CheckOneChange(text, *removed, 1, 0);
  }

  // The same on disk, through the functions the program calls.
  static ScratchFile file;
  {
    std::ofstream out(file.Path(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  const auto& [section, key] = pairs.front();
  char buffer[256];
  std::uint32_t count = scornsmith::GetPrivateProfileStringA(
      section.c_str(), key.c_str(), "D", buffer, sizeof buffer, file.Path().c_str());
  std::string expected = values.front().value_or("D").substr(0, sizeof buffer - 1);
  Check(std::string_view(buffer, count) == expected && buffer[count] == '\0');

  std::optional<std::string> edited = EditProfile(text, section, key, "v1");
  bool written = scornsmith::WritePrivateProfileStringA(section.c_str(), key.c_str(), "v1",
                                                        file.Path().c_str());
  Check(written == edited.has_value());
  Check(ReadAll(file.Path()) == edited.value_or(text));
  return 0;
}
