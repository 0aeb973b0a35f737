#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuaternionTest, EulerAnglesRoundTripNormalisedTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{0, 0, 90}, {0, 0, 90}},   {{0, 0, -90}, {0, 0, 270}}, {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}}, {{0, 720, 0}, {0, 0, 0}},   {{0, 180, 0}, {0, 180, 0}},
  };
  for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // Z 90 takes +X to +Y; then X 90 takes +Y to +Z; then Y 90 takes +Z to +X.
  Quaternion q = Quaternion::Euler(90, 90, 90);
  ExpectNear(q * Vector3(1, 0, 0), Vector3(1, 0, 0));
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
}

TEST(QuaternionTest, LookRotationPointsForwardAtTheTargetWithUpKept) {
  Quaternion q = Quaternion::LookRotation({1, 0, 0});
  ExpectNear(q * Vector3::forward(), {1, 0, 0});
  ExpectNear(q * Vector3::up(), {0, 1, 0});
  Quaternion down = Quaternion::LookRotation({0, -1, 0});
  ExpectNear(down * Vector3::forward(), {0, -1, 0});
}

TEST(QuaternionTest, SlerpAndAngle) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::AngleAxis(90, {0, 0, 1});
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 2.0f)), 90.0f, 1e-3f);
}

// A turn about the depth axis, which every turning body writes back after every physics step,
// is made without normalising the axis; it must give what the general path gives for the same
// axis (twice as long, so that normalising makes it the depth axis again) to the bit, signs of
// zero included.
TEST(QuaternionTest, AngleAxisAboutTheDepthAxisIsTheGeneralTurnToTheBit) {
  auto bits = [](Quaternion q) {
    return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                   std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
  };
  std::vector<float> angles = {
      0.0f,   -0.0f,  1e-30f, -1e-30f, 90.0f, -90.0f, 180.0f,  -180.0f,
      360.0f, 720.5f, -1e6f,  1e-3f,   45.0f, 0.5f,   -359.9f, std::numeric_limits<float>::min()};
  std::mt19937 random(3);
  for (int i = 0; i < 20000; ++i) {
    // Mostly the small turns of one step, and some of any size.
    const float range = i % 4 == 0 ? 4000.0f : 5.0f;
    angles.push_back(std::uniform_real_distribution<float>(-range, range)(random));
  }
  for (float degrees : angles) {
    EXPECT_EQ(bits(Quaternion::AngleAxis(degrees, Vector3::forward())),
              bits(Quaternion::AngleAxis(degrees, Vector3(0.0f, 0.0f, 2.0f))))
        << degrees;
  }
}

}  // namespace
