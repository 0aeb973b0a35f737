/*
 * Checks joints by hanging weights from them and stepping the physics, then reading where the
 * weights end up. Joint2DTest builds the weights; JointKindTest runs one drop-and-catch test over
 * a table in which each entry adds its own kind of joint. The remaining tests cover what single
 * kinds do: hinge angles, limits and motor, a rope's slack, a joint to a moving body, and a joint
 * added before its body. Positions are compared with tolerances, since the solver only approaches
 * them.
 */
#include "engine/physics/Joint2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::GameObject;
using engine::Joint2D;
using engine::Rigidbody2D;
using engine::Vector2;

namespace {

// Shared by the plain tests and, through JointKindTest, by the parameterized one.
class Joint2DTest : public physicstest::PhysicsTest {
 protected:
  // A 1x1 weight at the origin.
  GameObject* Weight(Vector2 at = {0.0f, 0.0f}) {
    GameObject* go = Make("Weight", at);
    Box(go, {1.0f, 1.0f});
    Body(go);
    return go;
  }
  float Y(GameObject* go) { return go->transform()->position().y; }
};

struct JointCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  std::string name;
  // Hangs the weight from a point of the world; it should not fall while joined.
  std::function<Joint2D*(GameObject*)> hang;
};

// Joint2DTest already brings the gtest fixture base, so only the parameter interface is mixed in;
// TestWithParam would add a second one.
class JointKindTest : public Joint2DTest, public ::testing::WithParamInterface<JointCase> {};

TEST_P(JointKindTest, DisablingDropsTheWeightAndEnablingCatchesIt) {
  GameObject* weight = Weight();
  Joint2D* joint = GetParam().hang(weight);
  ASSERT_TRUE(joint->isJoined());
  StepFixed(20);
  EXPECT_NEAR(Y(weight), 0.0f, 0.05f);

  // Disabling must let go at once, before any step, and the fall that follows proves the body
  // really is free.
  joint->SetEnabled(false);
  EXPECT_FALSE(joint->isJoined());
  StepFixed(20);
  float dropped = Y(weight);
  EXPECT_LT(dropped, -0.5f);

  joint->SetEnabled(true);
  EXPECT_TRUE(joint->isJoined());
  // The bound is relative to the drop, so a joint that hauls the weight back up passes as well as
  // one that holds it where it was caught.
  StepFixed(50);
  // Free fall would have taken it another 4 units down by now.
  EXPECT_GT(Y(weight), dropped - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JointKindTest,
    ::testing::Values(JointCase{"Hinge",
                                [](GameObject* go) -> Joint2D* {
                                  return go->AddComponent<engine::HingeJoint2D>();
                                }},
                      JointCase{"Fixed",
                                [](GameObject* go) -> Joint2D* {
                                  return go->AddComponent<engine::FixedJoint2D>();
                                }},
                      JointCase{"Distance",
                                [](GameObject* go) -> Joint2D* {
                                  auto* j = go->AddComponent<engine::DistanceJoint2D>();
                                  j->SetConnectedAnchor({0.0f, 1.0f});
                                  return j;
                                }},
                      JointCase{"Spring",
                                [](GameObject* go) -> Joint2D* {
                                  auto* j = go->AddComponent<engine::SpringJoint2D>();
                                  // Stiff and without bounce, so that the sag under gravity stays
                                  // inside the 0.05 the test allows.
                                  j->SetFrequency(8.0f);
                                  j->SetDampingRatio(1.0f);
                                  j->SetConnectedAnchor({0.0f, 1.0f});
                                  return j;
                                }}),
    [](const auto& info) { return info.param.name; });

TEST_F(Joint2DTest, PendulumSwingsAboutItsPivot) {
  GameObject* bob = Weight({2.0f, 0.0f});
  auto* hinge = bob->AddComponent<engine::HingeJoint2D>();
  // The anchor is in the bob's own space: 2 left of a bob at x = 2 puts the pivot at the world's
  // origin, so the distance from the origin must stay 2.
  hinge->SetAnchor({-2.0f, 0.0f});
  EXPECT_EQ(hinge->connectedAnchor(), Vector2(0.0f, 0.0f));
  StepFixed(30);
  EXPECT_NEAR(Vector2(bob->transform()->position()).magnitude(), 2.0f, 0.02f);
  EXPECT_LT(Y(bob), -0.5f);
  // Swinging down turns the bob clockwise about the pivot.
  EXPECT_LT(hinge->jointAngle(), -10.0f);
  EXPECT_GT(hinge->reactionForce().magnitude(), 0.0f);

  // Moved back to the original pivot by hand after a drop.
  hinge->SetEnabled(false);
  StepFixed(20);
  hinge->SetConnectedAnchor({0.0f, 0.0f});
  hinge->SetEnabled(true);
  // The bob starts away from its pivot this time, so it gets many steps to be pulled back, and a
  // wider tolerance.
  StepFixed(150);
  EXPECT_NEAR(Vector2(bob->transform()->position()).magnitude(), 2.0f, 0.05f);
}

TEST_F(Joint2DTest, HingeLimitsAndMotorHoldTheirAngles) {
  GameObject* door = Weight({1.0f, 0.0f});
  auto* hinge = door->AddComponent<engine::HingeJoint2D>();
  hinge->SetAnchor({-1.0f, 0.0f});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30.0f, 10.0f});
  // Gravity turns the door clockwise, towards negative angles, until it rests on the lower limit.
  StepFixed(100);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);

  hinge->SetLimits({40.0f, -40.0f});
  EXPECT_TRUE(h.LogContains("limit min is above max; swapped"));
  hinge->SetUseLimits(false);
  // With gravity and the limits off, nothing works against the motor and the speed can settle at
  // its 90.
  door->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  hinge->SetMotor({90.0f, 1000.0f});
  hinge->SetUseMotor(true);
  StepFixed(50);
  EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
}

TEST_F(Joint2DTest, RopeOnlyStopsTheWeightAtItsLength) {
  GameObject* weight = Weight({0.0f, -1.0f});
  auto* rope = weight->AddComponent<engine::DistanceJoint2D>();
  rope->SetConnectedAnchor({0.0f, 0.0f});
  // The weight starts 1 below the anchor, so it has 2 units of slack: it must fall freely at
  // first, then hang at -3.
  rope->SetDistance(3.0f);
  rope->SetMaxDistanceOnly(true);
  StepFixed(10);
  EXPECT_LT(Y(weight), -1.2f);
  StepFixed(100);
  EXPECT_NEAR(Y(weight), -3.0f, 0.05f);
}

TEST_F(Joint2DTest, JointBetweenTwoBodiesFollowsTheConnectedOne) {
  GameObject* cart = Make("Cart", {0.0f, 0.0f});
  Box(cart, {1.0f, 1.0f});
  Rigidbody2D* cartBody = Body(cart, engine::RigidbodyType2D::Kinematic);
  GameObject* trailer = Weight({2.0f, 0.0f});
  auto* hitch = trailer->AddComponent<engine::FixedJoint2D>();
  hitch->SetConnectedBody(cartBody);
  // The connected anchor is given in the cart's space; with the cart at the origin that is the
  // trailer's own position.
  EXPECT_EQ(hitch->connectedAnchor(), Vector2(2.0f, 0.0f));
  cartBody->SetVelocity({1.0f, 0.0f});
  StepFixed(50);
  EXPECT_NEAR(trailer->transform()->position().x, cart->transform()->position().x + 2.0f, 0.02f);
  EXPECT_NEAR(Y(trailer), 0.0f, 0.05f);

  // The cart goes: the joint lets go and never pins the trailer to the world instead.
  engine::Object::Destroy(cart);
  // The destruction takes effect in this step, so the joint is looked at only after it.
  h.Step();
  EXPECT_FALSE(hitch->isJoined());
  StepFixed(20);
  EXPECT_FALSE(hitch->isJoined());
  EXPECT_LT(Y(trailer), -0.5f);
}

TEST_F(Joint2DTest, JointWithoutABodyWaitsForOne) {
  GameObject* go = Make("Post", {0.0f, 0.0f});
  auto* hinge = go->AddComponent<engine::HingeJoint2D>();
  EXPECT_TRUE(h.LogContains("HingeJoint2D on Post: needs a Rigidbody2D on the same object"));
  EXPECT_FALSE(hinge->isJoined());
  Box(go, {1.0f, 1.0f});
  Body(go);
  // The joint is made during a step once the body is there; adding the body needs no further call
  // on the hinge.
  StepFixed();
  EXPECT_TRUE(hinge->isJoined());
  StepFixed(20);
  EXPECT_NEAR(Y(go), 0.0f, 0.01f);
}

}  // namespace
