#include "engine/math/ScopedRandomStream.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/Harness.h"

namespace {

std::vector<int> Draws(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1000000));
  return out;
}

// Draws inside the scope leave the running stream where it was, and differ from its own.
TEST(ScopedRandomStreamTest, DrawsInsideLeaveTheRunningStreamUntouched) {
  std::vector<int> plain;
  {
    engine::testing::Harness h;
    plain = Draws(8);
  }
  engine::testing::Harness h;
  std::vector<int> inside;
  {
    const engine::ScopedRandomStream scope(7);
    inside = Draws(8);
  }
  EXPECT_EQ(Draws(8), plain);
  EXPECT_NE(inside, plain);
}

}  // namespace
