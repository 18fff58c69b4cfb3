// The random rule that picks the words: a 32-bit linear congruential state per thread
// (state * 214013 + 2531011), each draw yielding bits 16 to 30 of the new state.
#pragma once

#include <cstdint>

namespace scornsmith {

inline constexpr int kRandomMax = 0x7FFF;

// Sets the calling thread's state; a thread that never seeds starts from 1.
void SeedRandom(std::uint32_t seed);

// Advances the calling thread's state and returns a number from 0 to kRandomMax.
int DrawRandom();

}  // namespace scornsmith
