// Arbitrary bytes as a profile file on disk (a RAM file system where there is one), read and
// written through the functions the program calls: the read gives what the file holds, the
// write leaves exactly the text the in-memory edit gives. The parser and the editor themselves
// are fuzzed on memory by profile_format_fuzzer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_format.h"
#include "settings/profile_functions.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

class ScratchFile {
 public:
  ScratchFile() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "profile-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data())) directory = pattern;
    path = (directory / "fuzz.ini").string();
  }
  ~ScratchFile() {
    std::error_code error;
    std::filesystem::remove_all(directory, error);
  }
  const std::string& Path() const { return path; }

 private:
  std::filesystem::path directory;
  std::string path;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> sections = scornsmith::ListProfileSections(text);
  const std::string section = sections.empty() ? "settings" : sections.front();
  std::vector<std::string> keys = scornsmith::ListProfileKeys(text, section);
  const std::string key = keys.empty() ? "num" : keys.front();

  static ScratchFile file;
  {
    std::ofstream out(file.Path(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  char buffer[256];
  std::uint32_t count = scornsmith::GetPrivateProfileStringA(
      section.c_str(), key.c_str(), "D", buffer, sizeof buffer, file.Path().c_str());
  std::string expected =
      scornsmith::FindProfileValue(text, section, key).value_or("D").substr(0, sizeof buffer - 1);
  Check(std::string_view(buffer, count) == expected && buffer[count] == '\0');

  std::optional<std::string> edited = scornsmith::EditProfile(text, section, key, "v1");
  bool written = scornsmith::WritePrivateProfileStringA(section.c_str(), key.c_str(), "v1",
                                                        file.Path().c_str());
  Check(written == edited.has_value());
  Check(ReadAll(file.Path()) == edited.value_or(text));
  return 0;
}
