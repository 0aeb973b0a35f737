#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PoseChain.h"
#include "tests/engine/core/PoseFormulas.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::ForceMode2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

namespace {

constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;

class Rigidbody2DTest : public physicstest::PhysicsTest {
 protected:
  // A floating 1x1 crate of mass 2 with no drag.
  Rigidbody2D* Crate(Vector2 at = {0.0f, 0.0f}) {
    GameObject* go = Make("Crate", at);
    Box(go, {1.0f, 1.0f});
    Rigidbody2D* rb = Body(go);
    rb->SetMass(2.0f);
    rb->SetGravityScale(0.0f);
    rb->SetAngularDrag(0.0f);
    return rb;
  }
};

struct ForceCase {
  ForceMode2D mode;
  float beforeStep;  // velocity right after AddForce
  float afterStep;   // after the next fixed step
  float afterTwo;    // and the one after: a force does not linger
};

class ForceModeTest : public Rigidbody2DTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheExpectedAmount) {
  const ForceCase& c = GetParam();
  Rigidbody2D* rb = Crate();
  // 10 N on 2 kg: a force adds 10 * 0.02 / 2 over the next step, an impulse 10 / 2 at once.
  rb->AddForce({6.0f, 0.0f}, c.mode);
  rb->AddForce({4.0f, 0.0f}, c.mode);
  EXPECT_NEAR(rb->velocity().x, c.beforeStep, 1e-5f);
  StepFixed();
  EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-5f);
  StepFixed();
  EXPECT_NEAR(rb->velocity().x, c.afterTwo, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode2D::Force, 0.0f, 10.0f * kStep / 2.0f,
                                                     10.0f * kStep / 2.0f},
                                           ForceCase{ForceMode2D::Impulse, 5.0f, 5.0f, 5.0f}));

TEST_F(Rigidbody2DTest, ForceAtAnOffsetAlsoTurnsTheBody) {
  Rigidbody2D* rb = Crate();
  rb->AddForceAtPosition({0.0f, 10.0f}, {0.5f, 0.0f});
  StepFixed();
  EXPECT_NEAR(rb->velocity().y, 10.0f * kStep / 2.0f, 1e-5f);
  // Pushing up on the right side turns it counter-clockwise.
  EXPECT_GT(rb->angularVelocity(), 0.0f);
}

TEST_F(Rigidbody2DTest, MassIsWhatTheGameSetsNotTheColliderArea) {
  GameObject* go = Make("Big", {0.0f, 0.0f});
  Box(go, {4.0f, 4.0f});
  Rigidbody2D* rb = Body(go);
  EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
  rb->SetUseAutoMass(true);
  EXPECT_NEAR(rb->mass(), 16.0f, 1e-3f);
  rb->SetUseAutoMass(false);
  rb->SetMass(3.0f);
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  // A uniform square about its centre: m * (w^2 + h^2) / 12.
  EXPECT_NEAR(rb->inertia(), 3.0f * 32.0f / 12.0f, 1e-3f);
}

class GravityScaleTest : public Rigidbody2DTest, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScaleTest, FallSpeedScalesWithGravityScale) {
  Rigidbody2D* rb = Crate();
  rb->SetGravityScale(GetParam());
  StepFixed(10);
  EXPECT_NEAR(rb->velocity().y, kGravity * GetParam() * 10 * kStep, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().y, rb->position().y, 1e-6f);
  if (GetParam() < 0.0f) {
    EXPECT_GT(rb->position().y, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest, ::testing::Values(1.0f, 0.0f, 2.5f, -1.0f));

TEST_F(Rigidbody2DTest, KinematicSwitchKeepsVelocityAndIgnoresGravity) {
  Rigidbody2D* rb = Crate();
  rb->SetGravityScale(1.0f);
  rb->SetMass(3.0f);
  StepFixed(5);
  Vector2 falling = rb->velocity();
  ASSERT_LT(falling.y, -0.9f);

  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->velocity(), falling);
  float y = rb->position().y;
  StepFixed(5);
  EXPECT_NEAR(rb->velocity().y, falling.y, 1e-6f);
  EXPECT_NEAR(rb->position().y, y + 5 * kStep * falling.y, 1e-4f);
  // Forces don't move kinematic bodies.
  rb->AddForce({100.0f, 0.0f});
  StepFixed();
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);

  rb->SetIsKinematic(false);
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  StepFixed(5);
  EXPECT_NEAR(rb->velocity().y, falling.y + kGravity * 5 * kStep, 1e-4f);

  rb->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(rb->velocity(), Vector2());
}

TEST_F(Rigidbody2DTest, TransformMovedByCodeTeleportsTheBody) {
  Rigidbody2D* rb = Crate();
  StepFixed();
  rb->transform()->SetPosition({5.0f, 7.0f, 0.0f});
  rb->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
  StepFixed();
  EXPECT_NEAR(rb->position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(rb->position().y, 7.0f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);

  // So does moving a parent.
  GameObject* parent = Make("Cart", {0.0f, 0.0f});
  rb->transform()->SetParent(parent->transform());
  parent->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  StepFixed();
  EXPECT_NEAR(rb->position().x, 6.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, BodyPoseIsWrittenBackToTheTransform) {
  Rigidbody2D* rb = Crate();
  rb->SetVelocity({1.0f, 0.0f});
  rb->SetAngularVelocity(90.0f);
  StepFixed(10);
  EXPECT_NEAR(rb->transform()->position().x, 10 * kStep, 1e-4f);
  EXPECT_NEAR(rb->transform()->eulerAngles().z, 90.0f * 10 * kStep, 1e-2f);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  GameObject* go = Make("Lift", {0.0f, 0.0f});
  Box(go, {1.0f, 1.0f});
  Rigidbody2D* lift = Body(go, RigidbodyType2D::Kinematic);
  lift->MovePosition({0.5f, 0.25f});
  StepFixed();
  EXPECT_NEAR(lift->position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(lift->position().y, 0.25f, 1e-5f);
  EXPECT_EQ(lift->velocity(), Vector2());

  // A dynamic body arrives too, gravity and all.
  Rigidbody2D* crate = Crate({5.0f, 0.0f});
  crate->SetGravityScale(1.0f);
  crate->MovePosition({5.0f, 1.0f});
  StepFixed();
  EXPECT_NEAR(crate->position().y, 1.0f, 1e-4f);
}

// A body moved far in one step passes through a thin trigger without ever overlapping it at a
// step's end; the sweep still reports the crossing, both halves, to both sides.
TEST_F(Rigidbody2DTest, MovePositionReportsATriggerCrossedWithinOneStep) {
  GameObject* gate = Make("Gate", {0.75f, 0.0f});
  Box(gate, {0.1f, 2.0f}, true);
  auto* gateSeen = Record(gate);
  GameObject* aside = Make("Aside", {0.75f, 3.0f});
  Box(aside, {0.1f, 2.0f}, true);
  GameObject* go = Make("Runner", {0.0f, 0.0f});
  Box(go, {0.2f, 0.2f});
  Rigidbody2D* runner = Body(go);
  runner->SetGravityScale(0.0f);
  auto* runnerSeen = Record(go);

  runner->MovePosition({1.5f, 0.0f});
  StepFixed();
  EXPECT_NEAR(runner->position().x, 1.5f, 1e-5f);
  EXPECT_EQ(runnerSeen->Changes(),
            (std::vector<std::string>{"TriggerEnter Gate", "TriggerExit Gate"}));
  EXPECT_EQ(gateSeen->Changes(),
            (std::vector<std::string>{"TriggerEnter Runner", "TriggerExit Runner"}));

  // Moving back and stopping inside it: one more enter, and no exit while it stays.
  runner->MovePosition({0.75f, 0.0f});
  StepFixed();
  runner->MovePosition({0.78f, 0.0f});
  StepFixed();
  EXPECT_EQ(runnerSeen->Count("TriggerEnter Gate"), 2);
  EXPECT_EQ(runnerSeen->Count("TriggerExit Gate"), 1);
  EXPECT_EQ(runnerSeen->Count("TriggerEnter Aside"), 0);
}

// Layers the matrix keeps apart are not told about a sweep either.
TEST_F(Rigidbody2DTest, ASweepRespectsTheLayerMatrix) {
  constexpr int kGhosts = 9;
  engine::Physics2D::IgnoreLayerCollision(kGhosts, 0);
  GameObject* gate = Make("Gate", {0.75f, 0.0f});
  Box(gate, {0.1f, 2.0f}, true);
  GameObject* go = Make("Ghost", {0.0f, 0.0f});
  go->SetLayer(kGhosts);
  Box(go, {0.2f, 0.2f});
  Rigidbody2D* ghost = Body(go);
  ghost->SetGravityScale(0.0f);
  auto* seen = Record(go);
  ghost->MovePosition({1.5f, 0.0f});
  StepFixed();
  EXPECT_TRUE(seen->Changes().empty());
}

TEST_F(Rigidbody2DTest, SimulatedOffFreezesTheBodyAndEndsItsContacts) {
  GameObject* ground = Make("Ground", {0.0f, 0.0f});
  Box(ground, {10.0f, 1.0f});
  GameObject* go = Make("Crate", {0.0f, 1.0f});
  Box(go, {1.0f, 1.0f});
  Rigidbody2D* rb = Body(go);
  auto* rec = Record(go);
  StepFixed(10);
  ASSERT_EQ(rec->Count("CollisionEnter Ground"), 1);

  rb->SetSimulated(false);
  StepFixed();
  EXPECT_EQ(rec->Changes().back(), "CollisionExit Ground");
  go->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  StepFixed(10);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 5.0f);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 5.0f}), nullptr);

  rb->SetSimulated(true);
  StepFixed(5);
  EXPECT_LT(go->transform()->position().y, 5.0f);
  EXPECT_NE(engine::Physics2D::OverlapPoint(rb->position()), nullptr);
}

TEST_F(Rigidbody2DTest, InactiveObjectLeavesTheWorldAndComesBackWhereItsTransformIs) {
  Rigidbody2D* rb = Crate();
  rb->SetGravityScale(1.0f);
  rb->gameObject()->SetActive(false);
  StepFixed(5);
  EXPECT_EQ(rb->velocity(), Vector2());
  rb->transform()->SetPosition({3.0f, 3.0f, 0.0f});
  rb->gameObject()->SetActive(true);
  StepFixed();
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
  EXPECT_LT(rb->velocity().y, 0.0f);
}

TEST_F(Rigidbody2DTest, RemovedBodyLeavesItsCollidersStatic) {
  Rigidbody2D* rb = Crate({0.0f, 2.0f});
  rb->SetGravityScale(1.0f);
  auto* box = rb->GetComponent<engine::BoxCollider2D>();
  ASSERT_EQ(box->attachedRigidbody(), rb);
  engine::Object::Destroy(rb);
  h.Step();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(box->GetComponent<Rigidbody2D>(), nullptr);
  float y = box->transform()->position().y;
  StepFixed(10);
  EXPECT_FLOAT_EQ(box->transform()->position().y, y);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, y}), box);
}

TEST_F(Rigidbody2DTest, CopiesGetBodiesOfTheirOwnAndJointsToTheirOwnParts) {
  // A lantern hanging from a bracket: the copy's hinge joins the copy's bracket.
  GameObject* bracket = Make("Bracket", {0.0f, 1.0f});
  Rigidbody2D* bracketBody = Body(bracket, RigidbodyType2D::Kinematic);
  GameObject* lamp = Make("Lamp", {0.0f, 0.0f}, bracket);
  Box(lamp, {0.5f, 0.5f});
  Rigidbody2D* lampBody = Body(lamp);
  auto* hinge = lamp->AddComponent<engine::HingeJoint2D>();
  hinge->SetConnectedBody(bracketBody);
  hinge->SetAnchor({0.0f, 1.0f});
  lampBody->SetVelocity({3.0f, 0.0f});

  GameObject* copy = engine::Instantiate(bracket, engine::Vector3(10.0f, 1.0f, 0.0f),
                                         engine::Quaternion::identity());
  GameObject* copyLamp = copy->transform()->GetChild(0)->gameObject();
  auto* copyLampBody = copyLamp->GetComponent<Rigidbody2D>();
  auto* copyHinge = copyLamp->GetComponent<engine::HingeJoint2D>();
  ASSERT_NE(copyLampBody, lampBody);
  EXPECT_EQ(copyHinge->connectedBody(), copy->GetComponent<Rigidbody2D>());
  EXPECT_TRUE(copyHinge->isJoined());
  EXPECT_EQ(copyLampBody->velocity(), Vector2());
  EXPECT_EQ(copyLamp->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), copyLampBody);
  StepFixed(20);
  // The copy hangs still where it was made; the original swings under its own bracket.
  EXPECT_NEAR(copyLampBody->position().x, 10.0f, 0.01f);
  EXPECT_NEAR(copyLampBody->position().y, 0.0f, 0.01f);
  EXPECT_GT(lampBody->position().x, 0.1f);
  EXPECT_NEAR(Vector2::Distance(lampBody->position(), {0.0f, 1.0f}), 1.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, CopiedShapesJoinTheNearestCopiedBody) {
  // A cart with a crate resting on it and a loose wheel with a body of its own: each shape of
  // the copy joins the copy's nearest body above it, as the original's do.
  GameObject* cart = Make("Cart", {0.0f, 5.0f});
  Box(cart, {2.0f, 0.5f});
  Body(cart)->SetGravityScale(0.0f);
  GameObject* bed = Make("Bed", {0.0f, 5.5f}, cart);
  GameObject* crate = Make("Crate", {0.0f, 6.0f}, bed);
  Box(crate, {1.0f, 1.0f});
  GameObject* wheel = Make("Wheel", {1.0f, 4.5f}, cart);
  Box(wheel, {0.5f, 0.5f});
  Body(wheel)->SetGravityScale(0.0f);

  GameObject* copy =
      engine::Instantiate(cart, engine::Vector3(10.0f, 5.0f, 0.0f), engine::Quaternion::identity());
  auto* copyBody = copy->GetComponent<Rigidbody2D>();
  GameObject* copyCrate = copy->transform()->Find("Bed")->GetChild(0)->gameObject();
  GameObject* copyWheel = copy->transform()->Find("Wheel")->gameObject();
  EXPECT_EQ(copy->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), copyBody);
  EXPECT_EQ(copyCrate->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), copyBody);
  EXPECT_EQ(copyWheel->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(),
            copyWheel->GetComponent<Rigidbody2D>());
  EXPECT_EQ(crate->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(),
            cart->GetComponent<Rigidbody2D>());
  EXPECT_EQ(engine::Physics2D::OverlapPoint({10.0f, 6.0f}),
            copyCrate->GetComponent<engine::BoxCollider2D>());
}

TEST_F(Rigidbody2DTest, ReparentedColliderJoinsTheNewBody) {
  GameObject* cart = Make("Cart", {0.0f, 5.0f});
  Rigidbody2D* cartBody = Body(cart);
  cartBody->SetGravityScale(0.0f);
  GameObject* crate = Make("Crate", {3.0f, 5.0f});
  auto* box = Box(crate, {1.0f, 1.0f});
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  crate->transform()->SetParent(cart->transform());
  EXPECT_EQ(box->attachedRigidbody(), cartBody);
  EXPECT_EQ(cartBody->attachedColliderCount(), 1);
  cartBody->SetVelocity({0.0f, 1.0f});
  StepFixed(10);
  EXPECT_NEAR(box->bounds().center.y, 5.0f + 10 * kStep, 1e-3f);
  crate->transform()->SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(cartBody->attachedColliderCount(), 0);
}

TEST_F(Rigidbody2DTest, SleepingBodyWakesWhenPushed) {
  Rigidbody2D* rb = Crate();
  StepFixed(60);
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0.0f, 50.0f});
  EXPECT_FALSE(rb->IsSleeping());
  StepFixed();
  EXPECT_GT(rb->velocity().y, 0.0f);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_TRUE(rb->IsAwake());
}

TEST_F(Rigidbody2DTest, BadNumbersAreLoggedAndIgnored) {
  Rigidbody2D* rb = Crate();
  rb->SetVelocity({1.0f, 0.0f});
  float nan = std::numeric_limits<float>::quiet_NaN();
  rb->AddForce({nan, 0.0f});
  rb->AddForce({1.0f, 0.0f}, ForceMode2D::Impulse);
  rb->AddForce({std::numeric_limits<float>::infinity(), 0.0f}, ForceMode2D::Impulse);
  rb->AddTorque(nan);
  rb->SetVelocity({nan, nan});
  rb->SetPosition({nan, 0.0f});
  rb->MovePosition({0.0f, nan});
  rb->SetDrag(-1.0f);
  StepFixed(3);
  // Only the good impulse landed: 1 N s on 2 kg.
  EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);
  EXPECT_NEAR(rb->position().x, 3 * kStep * 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(rb->position().y, 0.0f);
  EXPECT_FLOAT_EQ(rb->drag(), 0.0f);
  rb->SetMass(0.0f);
  EXPECT_FLOAT_EQ(rb->mass(), 0.0001f);
  EXPECT_TRUE(h.LogContains("force must be finite"));
  EXPECT_TRUE(h.LogContains("velocity must be finite"));
  EXPECT_TRUE(h.LogContains("mass 0.000000 is too small"));
  EXPECT_TRUE(h.LogContains("drag must be finite and not negative"));
}

}  // namespace

namespace {

// The angle of an unturned transform is answered without the turn of the x axis and its
// arctangent: the same bits as the general path, for the plain identity and for rotations
// that differ from it only in the sign of a zero or in w.
TEST(PoseAngleTest, TheUnturnedShortcutGivesWhatTheTurnGives) {
  auto general = [](engine::Quaternion q) {
    const engine::Vector3 right = q * engine::Vector3::right();
    return std::atan2(right.y, right.x);
  };
  const float z = 0.0f;
  const engine::Quaternion cases[] = {
      {z, z, z, 1.0f},
      {-z, z, z, 1.0f},
      {z, -z, z, 1.0f},
      {z, z, -z, 1.0f},
      {z, z, z, -1.0f},
      {-z, -z, -z, -1.0f},
      {z, z, 1e-30f, 1.0f},
      engine::Quaternion::AngleAxis(0.0f, engine::Vector3::forward()),
      engine::Quaternion::AngleAxis(-0.0f, engine::Vector3::forward()),
      engine::Quaternion::AngleAxis(360.0f, engine::Vector3::forward()),
      engine::Quaternion::AngleAxis(30.0f, engine::Vector3::forward())};
  for (const engine::Quaternion& q : cases) {
    EXPECT_EQ(std::bit_cast<uint32_t>(engine::PoseChain::Angle2D(q)),
              std::bit_cast<uint32_t>(general(q)))
        << q.x << " " << q.y << " " << q.z << " " << q.w;
  }
}

}  // namespace

namespace {

// On its first collision: moves its own object under `newParent`, keeping the world pose, and
// destroys `victim`, as game code in a callback may.
class ReparentOnHit : public engine::Behaviour {
  ENGINE_COMPONENT(ReparentOnHit)

 public:
  engine::Transform* newParent = nullptr;
  GameObject* victim = nullptr;
  int hits = 0;
  void OnCollisionEnter2D(const engine::Collision2D&) override {
    if (hits++ > 0) return;
    transform()->SetParent(newParent);
    engine::Object::Destroy(victim);
  }
};

// A tumbling body's transform, read after every step, holds the very bits of the write-back it
// always had: the position set, then the step's turn put on the rotation, as two separate
// writes. Each body has a plain twin object beside it, written so by hand from the Box2D body:
// at the root, under a turned and scaled parent, with a child of its own, and one that its own
// contact callback moves under a turned parent (the twin follows it there), which also destroys
// another tumbling body.
TEST_F(Rigidbody2DTest, TumblingBodiesHoldThePoseOfTwoSeparateWritesEveryStep) {
  using engine::Quaternion;
  using engine::Transform;
  using engine::Vector3;
  using posetest::Bits;
  Box(Make("Ground", {0.0f, -1.0f}), {40.0f, 1.0f});
  GameObject* turned = Make("Turned", {1.0f, 0.5f});
  turned->transform()->SetLocalRotation(Quaternion::AngleAxis(20.0f, Vector3::forward()));
  turned->transform()->SetLocalScale({1.5f, 0.75f, 1.0f});
  GameObject* shelf = Make("Shelf", {-3.0f, 0.25f});
  shelf->transform()->SetLocalRotation(Quaternion::AngleAxis(-35.0f, Vector3::forward()));

  struct Tumbler {
    GameObject* object;
    GameObject* twin;
    b2Body* body = nullptr;
    float lastAngle = 0.0f;
  };
  std::vector<Tumbler> tumblers;
  auto add = [&](const std::string& name, Vector2 at, GameObject* parent, float spin) {
    Tumbler t{Make(name, at, parent), Make(name + " twin", at, parent)};
    for (GameObject* go : {t.object, t.twin}) go->transform()->SetLocalPosition({at.x, at.y, 0.5f});
    Box(t.object, {0.6f, 0.9f});
    Rigidbody2D* rb = Body(t.object);
    rb->SetVelocity({spin * 0.01f, 1.0f});
    rb->SetAngularVelocity(spin);
    tumblers.push_back(t);
  };
  add("Root", {0.0f, 3.0f}, nullptr, 200.0f);
  add("Under a turn", {4.0f, 2.0f}, turned, -150.0f);
  add("With a child", {-6.0f, 4.0f}, nullptr, 90.0f);
  for (GameObject* go : {tumblers[2].object, tumblers[2].twin}) {
    Make("Sprite", {0.0f, 0.0f}, go)->transform()->SetLocalPosition({0.25f, 0.1f, -0.0f});
  }
  add("Doomed", {8.0f, 5.0f}, nullptr, -300.0f);
  add("Reparented", {-2.0f, 1.5f}, nullptr, 120.0f);
  Tumbler& doomed = tumblers[3];
  Tumbler& reparented = tumblers[4];
  auto* mover = reparented.object->AddComponent<ReparentOnHit>();
  mover->newParent = shelf->transform();
  mover->victim = doomed.object;
  for (b2Body* b = physics().box2d().GetBodyList(); b; b = b->GetNext()) {
    for (Tumbler& t : tumblers) {
      if (b->GetUserData().pointer ==
          reinterpret_cast<uintptr_t>(t.object->GetComponent<Rigidbody2D>())) {
        t.body = b;
        t.lastAngle = b->GetAngle();
      }
    }
  }

  bool moved = false;
  for (int step = 0; step < 150; ++step) {
    const long long before = physics().stepCount();
    StepFixed();
    ASSERT_EQ(physics().stepCount(), before + 1);
    // The callback ran after this step's write-back, and the doomed body is gone with the frame.
    const bool movedNow = !moved && mover->hits > 0;
    if (movedNow) doomed.twin = nullptr;
    for (Tumbler& t : tumblers) {
      if (!t.twin) continue;
      Transform* twin = t.twin->transform();
      const b2Vec2 p = t.body->GetPosition();
      const float angle = t.body->GetAngle();
      const bool root = !twin->parent();
      const Vector3 world{p.x, p.y, root ? twin->localPosition().z : twin->position().z};
      if (root) {
        twin->SetLocalPosition(world);
      } else {
        twin->SetPosition(world);
      }
      if (angle != t.lastAngle) {
        const Quaternion turn = Quaternion::AngleAxis(
            (angle - t.lastAngle) * engine::Mathf::Rad2Deg, Vector3::forward());
        if (root) {
          twin->SetLocalRotation(turn * twin->localRotation());
        } else {
          twin->SetRotation(turn * twin->rotation());
        }
        t.lastAngle = angle;
      }
    }
    if (movedNow) {
      moved = true;
      reparented.twin->transform()->SetParent(shelf->transform());
      // The moved body is put where its transform now stands before the next step, and counts
      // its turns from there.
      reparented.lastAngle = engine::PoseChain::WorldPose(*reparented.twin->transform()).angle;
    }
    for (const Tumbler& t : tumblers) {
      if (!t.twin) continue;
      const Transform* own = t.object->transform();
      const Transform* twin = t.twin->transform();
      const std::string what = t.object->name() + ", step " + std::to_string(step);
      ASSERT_EQ(own->parent(), twin->parent()) << what;
      ASSERT_EQ(Bits(own->localPosition()), Bits(twin->localPosition())) << what;
      ASSERT_EQ(Bits(own->localRotation()), Bits(twin->localRotation())) << what;
      ASSERT_EQ(Bits(own->position()), Bits(twin->position())) << what;
      ASSERT_EQ(Bits(own->rotation()), Bits(twin->rotation())) << what;
      for (int i = 0; i < own->childCount(); ++i) {
        ASSERT_EQ(Bits(own->GetChild(i)->position()), Bits(twin->GetChild(i)->position())) << what;
        ASSERT_EQ(Bits(own->GetChild(i)->rotation()), Bits(twin->GetChild(i)->rotation())) << what;
      }
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(shelf->transform()->childCount(), 2);
}

}  // namespace
