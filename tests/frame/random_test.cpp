#include "frame/random.h"

#include <gtest/gtest.h>

#include <map>

namespace wobble {
namespace {

// Battles seed with the clock, so it is the first draws of neighbouring seeds that must be fair.
TEST(Random, FirstDrawsOfNeighbouringSeedsCoverOneToAHundredEvenly) {
  std::map<int, int> counts;
  for (int second = 0; second < 100'000; ++second) ++counts[Random(1'700'000'000 + second).draw()];
  ASSERT_EQ(counts.size(), 100U);
  EXPECT_EQ(counts.begin()->first, 1);
  EXPECT_EQ(counts.rbegin()->first, 100);
  for (const auto& [draw, count] : counts) EXPECT_NEAR(count, 1000, 150) << draw;
}

}  // namespace
}  // namespace wobble
