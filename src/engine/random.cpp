// The per-thread random state: each thread draws its own sequence from its own seed.
#include "engine/random.h"

namespace scornsmith {

namespace {

thread_local std::uint32_t randomState = 1;

}  // namespace

void SeedRandom(std::uint32_t seed) { randomState = seed; }

int DrawRandom() {
  // Unsigned arithmetic wraps modulo 2^32, which is the rule.
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & kRandomMax);
}

}  // namespace scornsmith
