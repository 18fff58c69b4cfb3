// The per-thread random state: each thread draws its own sequence from its own seed.
#include "engine/random.h"

namespace scornsmith {

namespace {

thread_local std::uint32_t randomState = 1;

}  // namespace

void SeedRandom(std::uint32_t seed) { randomState = seed; }

int DrawRandom() { return NextRandom(randomState); }

std::uint32_t RandomState() { return randomState; }

}  // namespace scornsmith
