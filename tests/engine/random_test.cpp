// The random rule: the sequence for a seed, and a state that is a plain value.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace scornsmith {
namespace {

std::vector<int> Draws(RandomState& random, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Draw());
  return draws;
}

TEST(RandomTest, SeedFixesTheSequence) {
  RandomState one(1);
  EXPECT_EQ(Draws(one, 10),
            (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
  RandomState zero(0);
  EXPECT_EQ(zero.Draw(), 38);
  // Modulo 2^32, 0x80000000 * 214013 leaves bit 31 alone, which the draw drops: the same
  // draw as seed 0.
  RandomState high(0x80000000u);
  EXPECT_EQ(high.Draw(), 38);
  EXPECT_EQ(RandomState().Draw(), 41) << "an unseeded state starts from 1";
}

TEST(RandomTest, ACopyDrawsTheSameSequenceAndLeavesTheOriginalAlone) {
  RandomState random(1);
  EXPECT_EQ(random.Draw(), 41);
  RandomState copy = random;
  EXPECT_EQ(Draws(copy, 2), (std::vector<int>{18467, 6334}));
  EXPECT_EQ(random.Draw(), 18467);
  // The value is the whole state: a state made from it goes on from there.
  RandomState resumed(copy.Value());
  EXPECT_EQ(resumed.Draw(), 26500);
}

}  // namespace
}  // namespace scornsmith
