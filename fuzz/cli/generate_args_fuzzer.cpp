// Feeds arbitrary argument lists (NUL-separated) to generate's option parser: it must accept
// them within range or refuse them with a usage error, never anything else.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/generate_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= input.size() && args.size() < 64;) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  try {
    const auto options = scornsmith::cli::ParseGenerateOptions(args);
    if (options.count < 1 || options.style < 0 || options.style > 2) std::abort();
  } catch (const scornsmith::cli::UsageError&) {
  }
  return 0;
}
