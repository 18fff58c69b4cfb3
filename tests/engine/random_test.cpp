// The random rule: the sequence for a seed, and a state of its own in every thread.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace scornsmith {
namespace {

std::vector<int> Draws(int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(DrawRandom());
  return draws;
}

TEST(RandomTest, SeedFixesTheSequence) {
  SeedRandom(1);
  EXPECT_EQ(Draws(10),
            (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
  SeedRandom(0);
  EXPECT_EQ(DrawRandom(), 38);
  // Modulo 2^32, 0x80000000 * 214013 leaves bit 31 alone, which the draw drops: the same
  // draw as seed 0.
  SeedRandom(0x80000000u);
  EXPECT_EQ(DrawRandom(), 38);
}

TEST(RandomTest, DrawsFromACopyOfTheStateContinueTheSequence) {
  SeedRandom(1);
  std::uint32_t state = RandomState();
  EXPECT_EQ(NextRandom(state), 41);
  EXPECT_EQ(NextRandom(state), 18467);
  EXPECT_EQ(DrawRandom(), 41) << "a copy leaves the thread's state alone";
  SeedRandom(state);
  EXPECT_EQ(DrawRandom(), 6334);
}

TEST(RandomTest, EachThreadKeepsItsOwnState) {
  SeedRandom(1);
  EXPECT_EQ(DrawRandom(), 41);
  std::vector<int> other;
  std::thread thread([&other] {
    // A thread that was never seeded starts from 1, whatever the main thread did.
    other = Draws(2);
    SeedRandom(12345);
    Draws(100);
  });
  thread.join();
  EXPECT_EQ(other, (std::vector<int>{41, 18467}));
  EXPECT_EQ(DrawRandom(), 18467);
}

}  // namespace
}  // namespace scornsmith
