/*
 * Checks rounding, interpolation, random streams and hex colours against worked values. The tests
 * share no state, and the streams use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomStream.h"

using engine::Mathf;

namespace {

TEST(MathfTest, RoundsHalfToEven) {
  struct Case {
    float in;
    int out;
  };
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.6f, 3}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(MathfTest, SmoothStepLerpAndMoveTowards) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // The curve is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, so 1.5625 on a range
  // of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  // A t beyond the ends is clamped: 2 counts as 1 here, and -1 counts as 0 in the Lerp below.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
  // A full step would reach 1.2, so it stops at the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1.0f);
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(RandomStreamTest, IntegerRangesExcludeTheTopFloatRangesIncludeBothEnds) {
  engine::RandomStream r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(r.Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty range gives its lower bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    float f = r.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

TEST(RandomStreamTest, SameSeedSameStream) {
  engine::RandomStream a(99);
  engine::RandomStream b(99);
  engine::RandomStream c(100);
  bool differs = false;
  for (int i = 0; i < 10; ++i) {
    uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    // Different seeds may agree on a single draw, so one difference in ten is enough.
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

TEST(ColorTest, HexParsingAndWriting) {
  EXPECT_EQ(engine::Color::FromHex("#d80000")->ToHex(), "d80000");
  // The optional last pair is alpha: hex 80 is 128.
  EXPECT_NEAR(engine::Color::FromHex("ff000080")->a, 128 / 255.0f, 1e-6f);
  EXPECT_FALSE(engine::Color::FromHex("#12345"));
  EXPECT_FALSE(engine::Color::FromHex("#gg0000"));
  EXPECT_EQ(engine::Color::FromName("orange")->ToHex(), "ffa500");
}

}  // namespace
