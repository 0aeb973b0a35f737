#include <gtest/gtest.h>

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
      {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}},  {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}},   {{0, 720, 0}, {0, 0, 0}},    {{0, 180, 0}, {0, 180, 0}},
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

}  // namespace
