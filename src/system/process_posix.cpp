// A process's arguments and randomness on Linux.
#include <sys/random.h>

#include <random>

#include "system/process.h"

namespace scornsmith {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

std::uint32_t SystemSeed() {
  std::uint32_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  return std::random_device()();
}

}  // namespace scornsmith
