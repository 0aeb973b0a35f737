#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using physicstest::ContactRecorder;
using Events = std::vector<std::string>;

namespace {

// A static trigger zone at the origin and a ball recorder on each side.
class TriggerTest : public physicstest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    zone = Make("Zone", {0.0f, 0.0f});
    zoneBox = Box(zone, {2.0f, 2.0f}, true);
    zoneLog = Record(zone);
  }
  // A ball with no gravity, at rest unless given a velocity.
  GameObject* Ball(Vector2 at, Vector2 velocity = {}) {
    GameObject* ball = Make("Ball", at);
    Circle(ball, 0.25f);
    Drifter(ball, velocity);
    ballLog = Record(ball);
    return ball;
  }

  GameObject* zone = nullptr;
  engine::BoxCollider2D* zoneBox = nullptr;
  ContactRecorder* zoneLog = nullptr;
  ContactRecorder* ballLog = nullptr;
};

TEST_F(TriggerTest, BallPassingThroughGetsEnterStaysThenExitOnBothSides) {
  Ball({0.0f, 3.0f}, {0.0f, -5.0f});
  StepFixed(60);
  for (ContactRecorder* log : {ballLog, zoneLog}) {
    std::string other = log == ballLog ? "Zone" : "Ball";
    ASSERT_GE(log->events.size(), 3u);
    EXPECT_EQ(log->events.front(), "TriggerEnter " + other);
    EXPECT_EQ(log->events.back(), "TriggerExit " + other);
    EXPECT_EQ(log->Changes(), (Events{"TriggerEnter " + other, "TriggerExit " + other}));
    // Inside for 2.5 units at 0.1 per step, give or take the shapes' skins.
    EXPECT_NEAR(log->Count("TriggerStay " + other), 24, 2);
  }
}

TEST_F(TriggerTest, DisablingTheZoneEndsTheStayAtOnceAndEnablingStartsItAgain) {
  Ball({0.0f, 0.0f});
  StepFixed(3);
  ASSERT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));

  zoneBox->SetEnabled(false);
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone", "TriggerExit Zone"}));
  EXPECT_EQ(zoneLog->Changes().back(), "TriggerExit Ball");
  StepFixed(3);
  ASSERT_EQ(ballLog->Changes().size(), 2u);

  zoneBox->SetEnabled(true);
  StepFixed();
  EXPECT_EQ(ballLog->Changes().back(), "TriggerEnter Zone");
}

TEST_F(TriggerTest, DeactivatingTheBallTellsOnlyTheZone) {
  GameObject* ball = Ball({0.0f, 0.0f});
  StepFixed(2);
  ball->SetActive(false);
  EXPECT_EQ(zoneLog->Changes(), (Events{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));
  StepFixed(2);
  EXPECT_EQ(zoneLog->Changes().size(), 2u);
}

TEST_F(TriggerTest, DestroyingTheBallInsideSendsExitToTheZoneOnly) {
  GameObject* ball = Ball({0.0f, 0.0f});
  StepFixed(2);
  engine::Object::Destroy(ball);
  h.Step();
  EXPECT_EQ(zoneLog->Changes(), (Events{"TriggerEnter Ball", "TriggerExit Ball"}));
  StepFixed(3);
  EXPECT_EQ(zoneLog->Changes().size(), 2u);
  EXPECT_EQ(zoneLog->events.back(), "TriggerExit Ball");
}

TEST_F(TriggerTest, DestroyingTheZoneWhileInsideSendsExitToTheBall) {
  Ball({0.0f, 0.0f});
  StepFixed(2);
  engine::Object::Destroy(zoneBox);
  h.Step();
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone", "TriggerExit Zone"}));
  // The zone object lives on without its collider and still hears about it.
  EXPECT_EQ(zoneLog->Changes(), (Events{"TriggerEnter Ball", "TriggerExit Ball"}));
}

TEST_F(TriggerTest, CallbacksReachDisabledBehaviours) {
  Ball({0.0f, 0.0f});
  ballLog->SetEnabled(false);
  StepFixed(2);
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));
  EXPECT_GE(ballLog->Count("TriggerStay Zone"), 1);
}

TEST_F(TriggerTest, ZoneMovedOntoASleepingBallReportsEntryAtTheNextStep) {
  GameObject* ball = Ball({10.0f, 0.0f});
  ball->GetComponent<Rigidbody2D>()->SetSleepMode(engine::RigidbodySleepMode2D::StartAwake);
  StepFixed(60);
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
  zone->transform()->SetPosition({10.0f, 0.5f, 0.0f});
  EXPECT_TRUE(ballLog->events.empty());
  StepFixed();
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));
}

TEST_F(TriggerTest, BallPlacedInsideByItsTransformReportsEntryAtTheNextStep) {
  GameObject* ball = Ball({10.0f, 0.0f});
  StepFixed(3);
  ball->transform()->SetPosition({0.5f, 0.5f, 0.0f});
  StepFixed();
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));
}

TEST_F(TriggerTest, KinematicTriggerMovedByItsTransformFindsARestingBody) {
  // A sweeping blade: a kinematic trigger the game moves by hand.
  GameObject* blade = Make("Blade", {-10.0f, 0.0f});
  Box(blade, {0.5f, 2.0f}, true);
  Body(blade, RigidbodyType2D::Kinematic);
  auto* bladeLog = Record(blade);
  GameObject* crate = Make("Crate", {10.0f, 0.0f});
  Box(crate, {1.0f, 1.0f});
  Body(crate)->SetGravityScale(0.0f);
  StepFixed(60);
  blade->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  StepFixed();
  EXPECT_EQ(bladeLog->Changes(), (Events{"TriggerEnter Crate"}));
}

TEST_F(TriggerTest, ShapeRebuiltEveryStepKeepsItsStay) {
  GameObject* ball = Ball({0.0f, 0.0f});
  auto* circle = ball->GetComponent<engine::CircleCollider2D>();
  for (int i = 0; i < 10; ++i) {
    circle->SetRadius(0.25f + 0.01f * static_cast<float>(i));
    StepFixed();
  }
  ball->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
  StepFixed();
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone"}));
  EXPECT_EQ(ballLog->Count("TriggerStay Zone"), 10);
}

TEST_F(TriggerTest, SwitchingToSolidEndsTheTriggerAndStartsACollision) {
  GameObject* ball = Ball({0.0f, 1.2f});
  StepFixed(2);
  zoneBox->SetIsTrigger(false);
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone", "TriggerExit Zone"}));
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -1.0f});
  StepFixed(2);
  EXPECT_EQ(ballLog->Changes().back(), "CollisionEnter Zone");
}

TEST_F(TriggerTest, AReceiverDestroyedByAnEarlierCallbackIsSkipped) {
  // The ball's collider is older than the late zone's, so the ball hears first.
  Ball({5.0f, 0.0f});
  ballLog->destroyOtherOnEnter = true;
  GameObject* late = Make("Late", {5.0f, 0.0f});
  Box(late, {3.0f, 3.0f}, true);
  Events lateHeard;
  Record(late)->mirror = &lateHeard;
  StepFixed();
  // The destroyed zone says goodbye at the end of the frame, but never heard the enter.
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Late", "TriggerExit Late"}));
  EXPECT_TRUE(lateHeard.empty());
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, ExitRaisedInsideACallbackComesAfterTheEnter) {
  Ball({0.0f, 0.0f});
  ballLog->disableOwnCollidersOnEnter = true;
  StepFixed();
  EXPECT_EQ(zoneLog->Changes(), (Events{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog->Changes(), (Events{"TriggerEnter Zone", "TriggerExit Zone"}));
}

class CollisionTest : public physicstest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ground = Make("Ground", {0.0f, 0.0f});
    Box(ground, {10.0f, 1.0f});
    groundLog = Record(ground);
  }
  GameObject* ground = nullptr;
  ContactRecorder* groundLog = nullptr;
};

TEST_F(CollisionTest, LandingReportsTheContactPointNormalAndImpact) {
  GameObject* crate = Make("Crate", {0.0f, 3.0f});
  auto* crateBox = Box(crate, {1.0f, 1.0f});
  Body(crate);
  auto* crateLog = Record(crate);
  StepFixed(60);

  EXPECT_EQ(crateLog->Changes(), (Events{"CollisionEnter Ground"}));
  // The crate stands on the ground's top face, y = 0.5, touching at two corners.
  EXPECT_EQ(crateLog->contactCount, 2);
  EXPECT_NEAR(crateLog->firstPoint.y, 0.5f, 0.02f);
  EXPECT_NEAR(std::abs(crateLog->firstPoint.x), 0.5f, 0.02f);
  EXPECT_NEAR(crateLog->firstNormal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(crateLog->firstNormal.y, 1.0f, 1e-4f);
  EXPECT_EQ(crateLog->collisionObject, ground);
  EXPECT_EQ(crateLog->collisionOtherCollider, crateBox);
  EXPECT_NEAR(groundLog->firstNormal.y, -1.0f, 1e-4f);
  EXPECT_EQ(groundLog->collisionOtherCollider, ground->GetComponent<engine::BoxCollider2D>());
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.02f);
}

TEST_F(CollisionTest, EnterCarriesTheImpactVelocity) {
  GameObject* crate = Make("Crate", {0.0f, 3.0f});
  Box(crate, {1.0f, 1.0f});
  Body(crate);
  auto* crateLog = Record(crate);
  long long steps = 0;
  while (crateLog->events.empty() && steps++ < 100) StepFixed();
  // Fell about 2 units: some 6 units per second; the ground comes up at the crate.
  EXPECT_GT(crateLog->relativeVelocity.y, 5.0f);
  EXPECT_LT(groundLog->relativeVelocity.y, -5.0f);
}

TEST_F(CollisionTest, EdgeFloorHoldsFromBothSides) {
  GameObject* floor = Make("Floor", {0.0f, 5.0f});
  auto* edge = floor->AddComponent<engine::EdgeCollider2D>();
  edge->SetPoints({{-2.0f, 0.0f}, {0.0f, -0.5f}, {2.0f, 0.0f}});
  GameObject* above = Make("Above", {0.0f, 6.0f});
  Circle(above, 0.25f);
  Body(above);
  GameObject* below = Make("Below", {0.0f, 4.0f});
  Circle(below, 0.25f);
  Body(below)->SetGravityScale(-1.0f);
  StepFixed(100);
  EXPECT_GT(above->transform()->position().y, 4.5f);
  EXPECT_LT(below->transform()->position().y, 4.5f);
  EXPECT_EQ(edge->shapeCount(), 2);
}

TEST_F(CollisionTest, ConcavePolygonIsSolidWhereItsOutlineIs) {
  // An L: the notch at the top right stays open.
  GameObject* l = Make("L", {0.0f, 0.0f});
  auto* poly = l->AddComponent<engine::PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_GE(poly->shapeCount(), 2);
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
  engine::Bounds b = poly->bounds();
  EXPECT_NEAR(b.min().x, 0.0f, 1e-5f);
  EXPECT_NEAR(b.max().y, 2.0f, 1e-5f);
}

TEST_F(CollisionTest, ChildColliderBelongsToTheBodyAbove) {
  GameObject* cart = Make("Cart", {0.0f, 3.0f});
  Rigidbody2D* rb = Body(cart);
  GameObject* wheel = Make("Wheel", {1.0f, 2.5f}, cart);
  auto* circle = Circle(wheel, 0.5f);
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  StepFixed(60);
  // The cart rests on its wheel, which rests on the ground.
  EXPECT_NEAR(wheel->transform()->position().y, 1.0f, 0.05f);
  EXPECT_NEAR(circle->bounds().min().y, 0.5f, 0.05f);

  // Moving the wheel within the cart moves its shape.
  wheel->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  engine::Physics2D::SyncTransforms();
  EXPECT_NEAR(circle->bounds().center.x, cart->transform()->position().x, 1e-3f);
}

TEST_F(CollisionTest, ScaleChangeRebuildsTheShape) {
  GameObject* crate = Make("Crate", {0.0f, 5.0f});
  auto* box = Box(crate, {1.0f, 1.0f});
  EXPECT_NEAR(box->bounds().size().x, 1.0f, 1e-5f);
  crate->transform()->SetLocalScale({-2.0f, 3.0f, 1.0f});
  EXPECT_NEAR(box->bounds().size().x, 2.0f, 1e-5f);
  EXPECT_NEAR(box->bounds().size().y, 3.0f, 1e-5f);
  EXPECT_TRUE(box->OverlapPoint({0.9f, 6.4f}));
}

TEST_F(CollisionTest, BadSizesAreLoggedAndHarmless) {
  GameObject* crate = Make("Crate", {0.0f, 3.0f});
  auto* box = Box(crate, {0.0f, -1.0f});
  Body(crate);
  auto* circle = Circle(Make("Pebble", {3.0f, 3.0f}), -2.0f);
  Body(circle->gameObject());
  float nan = std::numeric_limits<float>::quiet_NaN();
  box->SetOffset({nan, 0.0f});
  auto* poly = Make("Shard", {6.0f, 3.0f})->AddComponent<engine::PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {1, 1}});
  poly->SetPoints({{0, 0}, {nan, 1}, {1, 0}});
  GameObject* flat = Make("Flat", {9.0f, 3.0f});
  flat->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
  auto* flatBox = Box(flat, {1.0f, 1.0f});
  Body(flat);
  StepFixed(60);

  EXPECT_TRUE(h.LogContains("BoxCollider2D on Crate: size must be positive; clamped."));
  EXPECT_TRUE(h.LogContains("CircleCollider2D on Pebble: radius must be positive; clamped."));
  EXPECT_TRUE(h.LogContains("offset must be finite"));
  EXPECT_TRUE(h.LogContains("a path needs at least three points"));
  EXPECT_TRUE(h.LogContains("path points must be finite"));
  EXPECT_TRUE(h.LogContains("BoxCollider2D on Flat: a shape is squashed to nothing"));
  EXPECT_EQ(flatBox->shapeCount(), 0);
  // Clamped shapes are slivers that still land on the ground.
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(poly->shapeCount(), 0);
}

}  // namespace

// Box shapes are filled in without Box2D's hull search; they must come out exactly as
// b2PolygonShape::Set makes them from the box's corners. The reference is a polygon collider
// with the same corners and a fifth point on top of the last one: the polygon path welds it
// away and hands Box2D the very four corners a box used to.
class BoxShapeTest : public physicstest::PhysicsTest {
 protected:
  struct Placement {
    const char* name = "";
    // The box sits on a body's own object, or on a child of it; else it is static.
    bool onBody = false;
    bool belowBody = false;
    Vector2 position;
    float angle = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    // The parent's, when there is one.
    float parentAngle = 0.0f;
    Vector2 parentScale{1.0f, 1.0f};
  };

  // Builds a box, a polygon of its corners and the reference the same way, and checks that
  // their shapes and the masses they give agree to the bit.
  void ExpectSameAsHull(const Placement& at, Vector2 size, Vector2 offset) {
    SCOPED_TRACE(std::string(at.name) + " size " + Text(size) + " offset " + Text(offset) +
                 " scale " + Text(at.scale));
    auto* box = Place(at)->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    auto* reference = Place(at)->AddComponent<engine::PolygonCollider2D>();
    const Vector2 h = size * 0.5f;
    reference->SetPoints({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, h.y}});
    reference->SetOffset(offset);

    // A polygon of the same four corners, given clockwise from another one, takes the box's
    // way too.
    auto* turned = Place(at)->AddComponent<engine::PolygonCollider2D>();
    turned->SetPoints({{h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}, {-h.x, h.y}});
    turned->SetOffset(offset);

    std::vector<const b2PolygonShape*> want = PolygonsOf(reference);
    ASSERT_LE(want.size(), 1u);
    for (const engine::Collider2D* c :
         {static_cast<engine::Collider2D*>(box), static_cast<engine::Collider2D*>(turned)}) {
      std::vector<const b2PolygonShape*> got = PolygonsOf(c);
      // A side squeezed below Box2D's weld distance leaves no shape at all, the same way.
      ASSERT_EQ(got.size(), want.size());
      if (!want.empty()) ExpectSameBits(*got.front(), *want.front());
    }
    if (Rigidbody2D* rb = box->attachedRigidbody()) {
      Rigidbody2D* other = reference->attachedRigidbody();
      EXPECT_EQ(std::bit_cast<uint32_t>(rb->mass()), std::bit_cast<uint32_t>(other->mass()));
      EXPECT_EQ(std::bit_cast<uint32_t>(rb->inertia()), std::bit_cast<uint32_t>(other->inertia()));
      EXPECT_EQ(Bits(engine::physics_detail::ToB2(rb->centerOfMass())),
                Bits(engine::physics_detail::ToB2(other->centerOfMass())));
    }
  }

 private:
  static void ExpectSameBits(const b2PolygonShape& g, const b2PolygonShape& w) {
    ASSERT_EQ(g.m_count, w.m_count);
    for (int i = 0; i < g.m_count; ++i) {
      EXPECT_EQ(Bits(g.m_vertices[i]), Bits(w.m_vertices[i])) << "vertex " << i;
      EXPECT_EQ(Bits(g.m_normals[i]), Bits(w.m_normals[i])) << "normal " << i;
    }
    EXPECT_EQ(Bits(g.m_centroid), Bits(w.m_centroid));
    EXPECT_EQ(std::bit_cast<uint32_t>(g.m_radius), std::bit_cast<uint32_t>(w.m_radius));
  }

  GameObject* Place(const Placement& at) {
    GameObject* parent = nullptr;
    if (at.belowBody) {
      parent = Make("Cart", {at.position.x - 1.5f, at.position.y + 0.75f});
      parent->transform()->SetEulerAngles({0.0f, 0.0f, at.parentAngle});
      parent->transform()->SetLocalScale({at.parentScale.x, at.parentScale.y, 1.0f});
      Body(parent);
    }
    GameObject* go = Make("Box", at.position, parent);
    go->transform()->SetEulerAngles({0.0f, 0.0f, at.angle});
    go->transform()->SetLocalScale({at.scale.x, at.scale.y, 1.0f});
    if (at.onBody) Body(go);
    return go;
  }

  std::vector<const b2PolygonShape*> PolygonsOf(const engine::Collider2D* c) {
    std::vector<const b2PolygonShape*> out;
    for (const b2Body* b : physics().BodiesInPlay()) {
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (engine::physics_detail::ColliderOf(f) != c) continue;
        if (f->GetType() == b2Shape::e_polygon) {
          out.push_back(static_cast<const b2PolygonShape*>(f->GetShape()));
        }
      }
    }
    return out;
  }

  static std::pair<uint32_t, uint32_t> Bits(const b2Vec2& v) {
    return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)};
  }
  static std::string Text(Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
  }
};

TEST_F(BoxShapeTest, BoxesMatchBox2DsHullOfTheirCorners) {
  const Placement placements[] = {
      {"static", false, false, {0.0f, 0.0f}},
      {"static far out", false, false, {1000.3f, -417.7f}},
      {"static turned", false, false, {3.0f, 2.0f}, 30.0f},
      {"static upside down", false, false, {-5.0f, 1.0f}, 180.0f},
      {"on a body", true, false, {2.0f, 7.0f}},
      {"on a turned body", true, false, {2.0f, 7.0f}, 90.0f},
      {"below a body", false, true, {4.0f, -3.0f}},
      {"turned below a body", false, true, {4.0f, -3.0f}, 30.0f},
      {"below a turned body", false, true, {4.0f, -3.0f}, 0.0f, {1.0f, 1.0f}, 45.0f},
      {"below a squeezed body",
       false,
       true,
       {4.0f, -3.0f},
       0.0f,
       {1.0f, 1.0f},
       0.0f,
       {2.0f, -0.5f}},
  };
  const Vector2 scales[] = {{1.0f, 1.0f},   {-1.0f, 1.0f}, {1.0f, -1.0f},
                            {-1.0f, -1.0f}, {2.5f, 0.1f},  {-0.3f, 7.0f}};
  const Vector2 sizes[] = {{1.0f, 1.0f},    {3.0f, 3.0f},   {0.37f, 12.5f},
                           {100.1f, 0.06f}, {0.03f, 0.03f}, {0.031f, 250.0f}};
  const Vector2 offsets[] = {{0.0f, 0.0f}, {0.5f, -0.25f}, {-3.3f, 7.1f}};
  for (Placement at : placements) {
    for (Vector2 scale : scales) {
      at.scale = scale;
      for (Vector2 size : sizes) {
        for (Vector2 offset : offsets) ExpectSameAsHull(at, size, offset);
      }
    }
  }
}

TEST_F(BoxShapeTest, RandomBoxesMatchBox2DsHullOfTheirCorners) {
  std::mt19937 random(25);
  auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  // Sides kept above the weld distance, below which a box is squashed to nothing and the
  // reference, welded in another order, is not.
  auto scale = [&] {
    float s = uniform(0.05f, 5.0f);
    return random() % 2 ? -s : s;
  };
  const float angles[] = {0.0f, 90.0f, 180.0f, -90.0f, 17.0f};
  for (int i = 0; i < 400; ++i) {
    Placement at;
    at.name = "random";
    const int kind = static_cast<int>(random() % 3);
    at.onBody = kind == 1;
    at.belowBody = kind == 2;
    at.position = {uniform(-500.0f, 500.0f), uniform(-500.0f, 500.0f)};
    at.angle = angles[random() % 5];
    at.scale = {scale(), scale()};
    at.parentAngle = angles[random() % 5];
    at.parentScale = {scale(), scale()};
    ExpectSameAsHull(at, {uniform(0.1f, 50.0f), uniform(0.1f, 50.0f)},
                     {uniform(-20.0f, 20.0f), uniform(-20.0f, 20.0f)});
  }
}

namespace {

// Which body a collider belongs to, looked up the slow way: the nearest Rigidbody2D on its
// object or above it that is not on its way out.
Rigidbody2D* NearestBody(const GameObject* go) {
  for (; go; go = go->parent()) {
    for (const auto& c : go->components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
      if (rb && !rb->IsDestroying()) return rb;
    }
  }
  return nullptr;
}

class BodyLookupTest : public physicstest::PhysicsTest {
 protected:
  // Colliders in the simulation keep a destroyed body until the end of the frame; with
  // `onlySwitchedOff` only the others, which look their body up when asked, are checked.
  void ExpectEveryColliderOnItsNearestBody(const char* when, bool onlySwitchedOff = false) {
    for (engine::Collider2D* c : colliders) {
      if (onlySwitchedOff && c->enabled()) continue;
      EXPECT_EQ(c->attachedRigidbody(), NearestBody(c->gameObject()))
          << when << ": " << c->gameObject()->name() << (c->enabled() ? "" : " (disabled)");
    }
  }
  std::vector<engine::Collider2D*> colliders;
};

// The world's list of objects that may carry a body lets the lookup pass over the others: in
// random trees whose bodies come, go and move, it finds what the slow walk finds, for
// colliders in the simulation and for switched-off ones.
TEST_F(BodyLookupTest, TheNearestBodyIsFoundAsBodiesComeGoAndMove) {
  std::mt19937 random(7);
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  for (int round = 0; round < 5; ++round) {
    colliders.clear();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
      GameObject* parent =
          objects.empty() || chance(15) ? nullptr : objects[random() % objects.size()];
      GameObject* go = Make("O" + std::to_string(round) + "_" + std::to_string(i),
                            {static_cast<float>(i) * 3.0f, 0.0f}, parent);
      objects.push_back(go);
      if (chance(30)) Body(go)->SetGravityScale(0.0f);
      if (chance(60)) colliders.push_back(Box(go, {1.0f, 1.0f}));
    }
    for (engine::Collider2D* c : colliders) {
      if (chance(25)) c->SetEnabled(false);
    }
    StepFixed();
    ExpectEveryColliderOnItsNearestBody("built");

    // Bodies leave (their colliders wait for the end of the frame), others arrive.
    for (GameObject* go : objects) {
      if (auto* rb = go->GetComponent<Rigidbody2D>(); rb && chance(40)) {
        engine::Object::Destroy(rb);
      } else if (!rb && chance(20)) {
        Body(go)->SetGravityScale(0.0f);
      }
    }
    ExpectEveryColliderOnItsNearestBody("bodies changed", true);
    StepFixed();
    ExpectEveryColliderOnItsNearestBody("after the frame");

    // Whole branches move under other objects, or to the root.
    for (int i = 0; i < 10; ++i) {
      GameObject* go = objects[random() % objects.size()];
      GameObject* to = chance(20) ? nullptr : objects[random() % objects.size()];
      if (to && (to == go || to->transform()->IsChildOf(go->transform()))) continue;
      go->transform()->SetParent(to ? to->transform() : nullptr);
    }
    for (engine::Collider2D* c : colliders) {
      if (chance(30)) c->SetEnabled(!c->enabled());
    }
    StepFixed();
    ExpectEveryColliderOnItsNearestBody("moved");
    for (GameObject* go : objects) engine::Object::Destroy(go);
    StepFixed();
  }
}

// Static colliders moved by code follow at the next step, while the registry around them
// changes: one destroyed (the last takes its place), one switched off and on again.
TEST_F(BodyLookupTest, StaticCollidersMovedByCodeFollowAsOthersComeAndGo) {
  std::vector<GameObject*> walls;
  for (int i = 0; i < 4; ++i) {
    walls.push_back(Make("W" + std::to_string(i), {static_cast<float>(i) * 10.0f, 0.0f}));
    Box(walls.back(), {2.0f, 2.0f});
  }
  StepFixed();
  engine::Object::Destroy(walls[0]);
  walls[1]->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  StepFixed();
  walls[1]->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  StepFixed();
  for (int i = 1; i < 4; ++i)
    walls[static_cast<size_t>(i)]->transform()->SetPosition({0.0f, 20.0f * i});
  StepFixed();
  for (int i = 1; i < 4; ++i) {
    auto* box = walls[static_cast<size_t>(i)]->GetComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(box->OverlapPoint({0.0f, 20.0f * static_cast<float>(i)})) << i;
    EXPECT_FALSE(box->OverlapPoint({static_cast<float>(i) * 10.0f, 0.0f})) << i;
  }
}

}  // namespace
