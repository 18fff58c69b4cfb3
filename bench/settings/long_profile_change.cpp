// One option change as the window makes it (one key written, the others unchanged) against a
// long profile, 100 MB unless told otherwise, whose [settings] section comes first and whose
// rest other programs appended; paired run by run with the floor any whole-file replacement
// must pay: writing the file's bytes from memory to a new file, syncing it and renaming it over
// the old one. Prints the median and quartiles of each and of the pair ratios.
//
//   long_profile_change [PAIRS] [MEGABYTES]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/profile_keys.h"
#include "settings/profile_settings.h"

namespace {

namespace fs = std::filesystem;

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The value at fraction q of the sorted values, interpolated.
double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto low = static_cast<std::size_t>(at);
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

void Print(const char* what, const std::vector<double>& values, const char* unit) {
  std::printf("%-28s median %8.2f %s  quartiles %8.2f .. %8.2f  min %8.2f  max %8.2f\n", what,
              Quantile(values, 0.5), unit, Quantile(values, 0.25), Quantile(values, 0.75),
              Quantile(values, 0), Quantile(values, 1));
}

void ReplaceDurably(const fs::path& path, const std::string& bytes) {
  const std::string temporary = path.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    std::perror(temporary.c_str());
    std::exit(1);
  }
  const int directory = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(directory);
  ::close(directory);
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::atoi(argv[1]) : 15;
  const long megabytes = argc > 2 ? std::atol(argv[2]) : 100;
  std::string pattern = (fs::temp_directory_path() / "scornsmith-long-profile-XXXXXX").string();
  if (pairs < 1 || megabytes < 1 || ::mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "usage: long_profile_change [PAIRS] [MEGABYTES]\n");
    return 2;
  }
  const fs::path directory = pattern;
  const fs::path profile = directory / "Scornsmith.ini";
  const fs::path floor = directory / "floor.ini";
  std::string bytes = "[settings]\nnum=1\ncaps=1\nontop=0\nlevel=0\ntooltips=1\ntab=0\n";
  const std::string appended = "[other program]\nentry=" + std::string(80, 'x') + "\n";
  while (bytes.size() < static_cast<std::size_t>(megabytes) << 20) bytes += appended;
  std::ofstream(profile, std::ios::binary) << bytes;
  std::ofstream(floor, std::ios::binary) << bytes;

  const scornsmith::ProfileSettings settings(profile.string());
  std::vector<double> change, replace, ratio;
  for (int i = -1; i < pairs; ++i) {  // the first pair warms the caches and is not counted
    const auto start = std::chrono::steady_clock::now();
    if (!settings.WriteInt(scornsmith::kSettingsSection, scornsmith::kCapsKey.name, i & 1, 10)) {
      return 1;
    }
    const auto changed = std::chrono::steady_clock::now();
    ReplaceDurably(floor, bytes);
    const auto replaced = std::chrono::steady_clock::now();
    if (i < 0) continue;
    change.push_back(Milliseconds(changed - start));
    replace.push_back(Milliseconds(replaced - changed));
    ratio.push_back(change.back() / replace.back());
  }
  std::printf("%ld MB profile, %d pairs\n", megabytes, pairs);
  Print("option change", change, "ms");
  Print("floor: replace the bytes", replace, "ms");
  Print("ratio change / floor", ratio, "x ");
  std::error_code ignored;
  fs::remove_all(directory, ignored);
  return 0;
}
