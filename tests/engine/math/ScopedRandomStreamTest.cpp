#include "engine/math/ScopedRandomStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomStream.h"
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

// A piece's own stream, swapped in a few draws at a time, gives what it would give drawn in one
// go, and the game's stream carries on as if the piece had only drawn its seed.
TEST(RandomStreamSwapTest, APiecesDrawsComeFromItsStreamInTurnsAndLeaveTheGamesAlone) {
  std::vector<int> plain;
  {
    engine::testing::Harness h;
    plain = Draws(8);
  }
  engine::testing::Harness h;
  const uint32_t seed = engine::Random::NextSeed();
  engine::RandomStream own(seed);
  std::vector<int> inTurns;
  for (int turn = 0; turn < 3; ++turn) {
    const engine::RandomStreamSwap swap(own);
    for (int v : Draws(2)) inTurns.push_back(v);
  }
  engine::RandomStream fresh(seed);
  std::vector<int> inOneGo;
  for (int i = 0; i < 6; ++i) inOneGo.push_back(fresh.Range(0, 1000000));
  EXPECT_EQ(inTurns, inOneGo);
  EXPECT_EQ(Draws(7), std::vector<int>(plain.begin() + 1, plain.end()));
}

}  // namespace
