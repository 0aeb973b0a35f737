#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/math/RandomStream.h"
#include "engine/testing/Harness.h"

namespace {

std::vector<int> Draws(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1000000));
  return out;
}

std::vector<int> Draws(engine::RandomStream& stream, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(stream.Range(0, 1000000));
  return out;
}

// A piece's own stream, swapped in a few draws at a time, gives what it would give drawn in one
// go, and the game's stream carries on as if the piece had never drawn.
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
  EXPECT_EQ(inTurns, Draws(fresh, 6));
  // The game's stream gave the seed, and nothing else.
  const std::vector<int> after = Draws(7);
  EXPECT_EQ(after, std::vector<int>(plain.begin() + 1, plain.end()));
}

}  // namespace
