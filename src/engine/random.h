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

// The calling thread's state, for a caller that draws many numbers from a copy with NextRandom
// and hands the state back with SeedRandom.
std::uint32_t RandomState();

// The rule on a given state: advances it and returns the draw.
constexpr int NextRandom(std::uint32_t& state) {
  // Unsigned arithmetic wraps modulo 2^32, which is the rule.
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & kRandomMax);
}

}  // namespace scornsmith
