// The random rule that picks the words: a 32-bit linear congruential state (state * 214013 +
// 2531011), each draw yielding bits 16 to 30 of the new state. The state is a plain value that
// its owner hands to whatever draws: the same seed gives the same draws wherever they are made.
#pragma once

#include <cstdint>

namespace scornsmith {

inline constexpr int kRandomMax = 0x7FFF;

class RandomState {
 public:
  constexpr explicit RandomState(std::uint32_t seed = 1) : state(seed) {}

  // Advances the state and returns a number from 0 to kRandomMax.
  constexpr int Draw() {
    // Unsigned arithmetic wraps modulo 2^32, which is the rule.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & kRandomMax);
  }

  constexpr std::uint32_t Value() const { return state; }

 private:
  std::uint32_t state;
};

}  // namespace scornsmith
