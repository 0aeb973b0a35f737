#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "tests/engine/core/PoseFormulas.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
using Events = std::vector<std::string>;

namespace {

constexpr int kMonsters = 8;
constexpr int kGround = 9;

class PhysicsWorldTest : public physicstest::PhysicsTest {
 protected:
  GameObject* Ground(int layer = 0) {
    GameObject* g = Make("Ground", {0.0f, 0.0f});
    g->SetLayer(layer);
    Box(g, {20.0f, 1.0f});
    return g;
  }
  GameObject* Crate(const std::string& name, float x, int layer = 0, float y = 2.0f) {
    GameObject* go = Make(name, {x, y});
    go->SetLayer(layer);
    Box(go, {1.0f, 1.0f});
    Body(go);
    return go;
  }
};

TEST_F(PhysicsWorldTest, LayersThatIgnoreEachOtherNeverTouch) {
  Physics2D::IgnoreLayerCollision(kMonsters, kGround);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGround, kMonsters));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kMonsters) & (1 << kGround), 0);
  Ground(kGround);
  GameObject* ghost = Crate("Ghost", 0.0f, kMonsters);
  auto* ghostLog = Record(ghost);
  GameObject* crate = Crate("Crate", 3.0f, 0);
  auto* crateLog = Record(crate);
  StepFixed(50);
  EXPECT_LT(ghost->transform()->position().y, -2.0f);
  EXPECT_TRUE(ghostLog->events.empty());
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
  EXPECT_EQ(crateLog->Changes(), (Events{"CollisionEnter Ground"}));
}

TEST_F(PhysicsWorldTest, LayerChangeTakesEffectAtTheNextStep) {
  Physics2D::IgnoreLayerCollision(kMonsters, 0);
  Ground();
  GameObject* crate = Crate("Crate", 0.0f);
  auto* log = Record(crate);
  StepFixed(50);
  ASSERT_EQ(log->Changes(), (Events{"CollisionEnter Ground"}));
  crate->SetLayer(kMonsters);
  StepFixed();
  EXPECT_EQ(log->Changes(), (Events{"CollisionEnter Ground", "CollisionExit Ground"}));
  StepFixed(30);
  EXPECT_LT(crate->transform()->position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, MatrixChangedWhileTouchingSeparatesThePair) {
  Ground(kGround);
  GameObject* crate = Crate("Crate", 0.0f, kMonsters);
  auto* log = Record(crate);
  StepFixed(50);
  Physics2D::SetLayerCollisionMask(kMonsters, ~(1 << kGround));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGround, kMonsters));
  StepFixed(30);
  EXPECT_EQ(log->Changes(), (Events{"CollisionEnter Ground", "CollisionExit Ground"}));
  EXPECT_LT(crate->transform()->position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, OnePairCanIgnoreEachOther) {
  GameObject* ground = Ground();
  GameObject* ghost = Crate("Ghost", 0.0f);
  GameObject* crate = Crate("Crate", 3.0f);
  auto* g = ghost->GetComponent<engine::Collider2D>();
  auto* floor = ground->GetComponent<engine::Collider2D>();
  Physics2D::IgnoreCollision(g, floor);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, g));
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, crate->GetComponent<engine::Collider2D>()));
  StepFixed(50);
  EXPECT_LT(ghost->transform()->position().y, -2.0f);
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, BadLayerNumbersAreLoggedAndIgnored) {
  Physics2D::IgnoreLayerCollision(32, 0);
  Physics2D::IgnoreLayerCollision(-1, 0);
  EXPECT_EQ(h.LogCount("Layer numbers must be between 0 and 31"), 2u);
  for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(Physics2D::GetLayerCollisionMask(layer), -1);
}

TEST_F(PhysicsWorldTest, GravityIsTheDefaultUntilSetAndWakesRestingBodies) {
  EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
  Ground();
  GameObject* crate = Crate("Crate", 0.0f);
  StepFixed(100);
  auto* rb = crate->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(rb->IsSleeping());
  Physics2D::SetGravity({0.0f, 9.81f});
  StepFixed(30);
  EXPECT_GT(crate->transform()->position().y, 2.0f);
}

TEST_F(PhysicsWorldTest, NoStepsRunWhileTimeIsFrozen) {
  GameObject* crate = Crate("Crate", 0.0f);
  engine::Time::SetTimeScale(0.0f);
  long long steps = physics().stepCount();
  h.Step(30);
  EXPECT_EQ(physics().stepCount(), steps);
  EXPECT_FLOAT_EQ(crate->transform()->position().y, 2.0f);
  engine::Time::SetTimeScale(1.0f);
  h.Step(30);
  EXPECT_EQ(physics().stepCount(), steps + 25);
}

// A heap of crates tumbling onto a slope, read back as raw positions.
std::vector<Vector2> RunPile() {
  engine::testing::Harness h;
  h.engine().scenes().Register("Pile", [] {
    GameObject* slope = GameObject::Create("Slope");
    slope->transform()->SetEulerAngles({0.0f, 0.0f, 10.0f});
    slope->AddComponent<engine::BoxCollider2D>()->SetSize({30.0f, 1.0f});
    for (int i = 0; i < 30; ++i) {
      GameObject* go = GameObject::Create("Crate" + std::to_string(i));
      go->transform()->SetPosition({static_cast<float>(i % 6) - 3.0f, 2.0f + i * 0.7f, 0.0f});
      go->transform()->SetEulerAngles({0.0f, 0.0f, i * 13.0f});
      if (i % 2) {
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
      } else {
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.6f});
      }
      go->AddComponent<Rigidbody2D>();
    }
  });
  h.StartScene("Pile");
  h.Step(180);
  std::vector<Vector2> out;
  for (int i = 0; i < 30; ++i) {
    out.emplace_back(h.Find("/Crate" + std::to_string(i))->transform()->position());
  }
  return out;
}

TEST(PhysicsDeterminism, TheSameSceneEndsTheSameWayEveryRun) {
  std::vector<Vector2> a = RunPile();
  std::vector<Vector2> b = RunPile();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
  }
}

TEST(PhysicsTeardown, SceneWithTouchingBodiesJointsAndTriggersShutsDownCleanly) {
  auto h = std::make_unique<engine::testing::Harness>();
  h->engine().scenes().Register("Busy", [] {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({10.0f, 1.0f});
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize({4.0f, 4.0f});
    box->SetIsTrigger(true);
    zone->AddComponent<physicstest::ContactRecorder>();
    for (int i = 0; i < 5; ++i) {
      GameObject* go = GameObject::Create("Crate");
      go->transform()->SetPosition({i - 2.0f, 1.0f, 0.0f});
      go->AddComponent<engine::BoxCollider2D>();
      go->AddComponent<Rigidbody2D>();
      go->AddComponent<physicstest::ContactRecorder>();
    }
  });
  h->StartScene("Busy");
  h->Step(20);
  // Loading the scene again destroys every touching object with its callbacks.
  h->StartScene("Busy");
  h->Step(20);
  h.reset();
  SUCCEED();
}

}  // namespace

namespace {

// A collider's excluded layers: no contact with them, while queries still find it by its layer.
TEST_F(PhysicsWorldTest, ExcludedLayersNeverTouchButQueriesStillFindTheCollider) {
  GameObject* pickup = Make("Pickup", {0.0f, 0.0f});
  pickup->SetLayer(kGround);
  Body(pickup)->SetGravityScale(0.0f);
  auto* trigger = Circle(pickup, 1.0f, true);
  trigger->SetExcludeLayers(1 << kGround);
  auto* log = Record(pickup);
  GameObject* neighbour = Make("Neighbour", {0.5f, 0.0f});
  neighbour->SetLayer(kGround);
  Box(neighbour, {1.0f, 1.0f}, true);
  GameObject* hero = Make("Hero", {-0.5f, 0.0f});
  hero->SetLayer(kMonsters);
  Box(hero, {1.0f, 1.0f}, true);
  StepFixed(3);
  EXPECT_EQ(log->Changes(), (Events{"TriggerEnter Hero"}));
  EXPECT_EQ(trigger->excludeLayers(), 1 << kGround);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.6f}, 1 << kGround), trigger);

  // Cleared while the two overlap: Box2D pairs them in the next step and they meet in the one
  // after.
  trigger->SetExcludeLayers(0);
  StepFixed(2);
  EXPECT_EQ(log->Changes(), (Events{"TriggerEnter Hero", "TriggerEnter Neighbour"}));
  // Set again while touching: the pair ends.
  trigger->SetExcludeLayers(1 << kGround);
  StepFixed();
  EXPECT_EQ(log->Changes(),
            (Events{"TriggerEnter Hero", "TriggerEnter Neighbour", "TriggerExit Neighbour"}));
}

// A room at rest is not looked at again until something changes; each kind of change must
// still reach the bodies at the next step.
TEST_F(PhysicsWorldTest, ARoomAtRestStillFollowsEveryChangeMadeByCode) {
  GameObject* ground = Ground();
  auto* groundLog = Record(ground);
  GameObject* crate = Crate("Crate", 0.0f);
  GameObject* other = Crate("Other", 5.0f);
  auto* log = Record(crate);
  auto* body = crate->GetComponent<Rigidbody2D>();
  auto rest = [&] {
    StepFixed(150);
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_TRUE(other->GetComponent<Rigidbody2D>()->IsSleeping());
  };
  rest();
  const float resting = crate->transform()->position().y;
  StepFixed(5);
  EXPECT_EQ(crate->transform()->position().y, resting);
  EXPECT_EQ(log->Changes(), (Events{"CollisionEnter Ground"}));

  // The floor moved up by code, into the sleeping crate: the crate is pushed up with it.
  ground->transform()->SetPosition({0.0f, 0.5f});
  StepFixed(40);
  EXPECT_NEAR(crate->transform()->position().y, resting + 0.5f, 0.05f);
  rest();

  // A sleeping crate switched off leaves the floor at once, and lands on it again when back.
  crate->SetActive(false);
  StepFixed();
  EXPECT_EQ(groundLog->Count("CollisionExit Crate"), 1);
  crate->SetActive(true);
  StepFixed(3);
  EXPECT_EQ(log->Count("CollisionEnter Ground"), 2);
  rest();

  // A sleeping crate teleported by code wakes there and falls.
  crate->transform()->SetPosition({0.0f, 5.0f});
  StepFixed();
  EXPECT_GT(crate->transform()->position().y, 4.0f);
  EXPECT_TRUE(body->IsAwake());
  StepFixed(60);
  EXPECT_NEAR(crate->transform()->position().y, resting + 0.5f, 0.05f);
}

// At rest the step only looks at the bodies that have something waiting: a force, a move, a
// body below one that moved. Each must still happen, in the step after it was asked for.
TEST_F(PhysicsWorldTest, ARoomAtRestStillActsOnForcesMovesAndBodiesBelowMovers) {
  Ground();
  GameObject* crate = Crate("Crate", 0.0f);
  GameObject* cart = Crate("Cart", 5.0f);
  // Floats above the cart, below it in the hierarchy.
  GameObject* rider = Make("Rider", {5.0f, 4.0f}, cart);
  Box(rider, {0.5f, 0.5f});
  Body(rider)->SetGravityScale(0.0f);
  GameObject* gate = Make("Gate", {-1.0f, 1.0f});
  Box(gate, {0.5f, 0.5f}, true);
  auto* gateLog = Record(gate);
  auto* body = crate->GetComponent<Rigidbody2D>();
  auto* cartBody = cart->GetComponent<Rigidbody2D>();
  auto* riderBody = rider->GetComponent<Rigidbody2D>();
  auto rest = [&] {
    StepFixed(150);
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_TRUE(cartBody->IsSleeping());
    ASSERT_TRUE(riderBody->IsSleeping());
  };
  rest();
  const Vector2 resting = body->position();

  // A push on a sleeping crate: it wakes and slides; the rest is left alone.
  body->AddForce({200.0f, 0.0f});
  StepFixed();
  EXPECT_TRUE(body->IsAwake());
  EXPECT_TRUE(cartBody->IsSleeping());
  StepFixed(5);
  EXPECT_GT(crate->transform()->position().x, resting.x + 0.1f);
  rest();

  // Moved through the gate's trigger within one step: the gate hears of it, and the crate
  // lands where it was sent with the velocity it had.
  const Vector2 before = body->position();
  gate->transform()->SetPosition({before.x - 1.0f, before.y});
  rest();
  body->MovePosition({before.x - 1.9f, before.y});
  StepFixed();
  EXPECT_EQ(gateLog->Changes(), (Events{"TriggerEnter Crate", "TriggerExit Crate"}));
  EXPECT_NEAR(crate->transform()->position().x, before.x - 1.9f, 0.01f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 0.01f);
  rest();

  // The cart pushed: its pose written back moves the object of the body below it, which is
  // woken to follow.
  cartBody->AddForce({200.0f, 0.0f});
  StepFixed(2);
  EXPECT_TRUE(cartBody->IsAwake());
  EXPECT_TRUE(riderBody->IsAwake());
}

// A room switched on wakes the sleeping bodies its new shapes cover, and only those, however
// the sleepers came to be in the simulation. Most of a room's shapes cover no body at all and
// skip the search for one; these are the ways into and across the simulation that the skip
// has to know of.
TEST_F(PhysicsWorldTest, ARoomSwitchedOnWakesTheSleepersItsShapesCover) {
  using Change = void (*)(Rigidbody2D & body, GameObject & crate);
  struct Case {
    const char* name;
    // Where the crate first falls asleep, and what is done to it before it sleeps again.
    float startX;
    Change change;
    // Bodies sleeping elsewhere, enough to make every shape search the world.
    int crowd;
  };
  const Case cases[] = {
      {"fell asleep there", -40.0f, [](Rigidbody2D&, GameObject&) {}, 0},
      {"taken out of the simulation and back", -40.0f,
       [](Rigidbody2D& body, GameObject&) {
         body.SetSimulated(false);
         body.SetSimulated(true);
       },
       0},
      {"made static and dynamic again", -40.0f,
       [](Rigidbody2D& body, GameObject&) {
         body.SetBodyType(engine::RigidbodyType2D::Static);
         body.SetBodyType(engine::RigidbodyType2D::Dynamic);
       },
       0},
      {"switched off and on", -40.0f,
       [](Rigidbody2D&, GameObject& crate) {
         crate.SetActive(false);
         crate.SetActive(true);
       },
       0},
      {"moved over from the far end", 40.0f,
       [](Rigidbody2D&, GameObject& crate) {
         crate.transform()->SetPosition({-40.0f, 1.0f});
       },
       0},
      {"in a crowd", -40.0f, [](Rigidbody2D&, GameObject&) {}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    made.push_back(Make("Floor", {0.0f, 0.0f}));
    Box(made.back(), {300.0f, 1.0f});
    GameObject* covered = Crate("Covered", c.startX, 0, 1.0f);
    GameObject* apart = Crate("Apart", 20.0f, 0, 1.0f);
    made.insert(made.end(), {covered, apart});
    for (int i = 0; i < c.crowd; ++i) {
      made.push_back(Crate("Crowd", 60.0f + 1.5f * static_cast<float>(i), 0, 1.0f));
    }
    auto* body = covered->GetComponent<Rigidbody2D>();
    auto* apartBody = apart->GetComponent<Rigidbody2D>();
    StepFixed(150);
    c.change(*body, *covered);
    StepFixed(150);
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_TRUE(apartBody->IsSleeping());

    // A shelf over the crate, and a wall far from everything.
    GameObject* room = Make("Room", {0.0f, 0.0f});
    room->SetActive(false);
    Box(Make("Shelf", {-40.0f, 1.6f}, room), {3.0f, 0.5f});
    Box(Make("Wall", {-10.0f, 5.0f}, room), {1.0f, 8.0f});
    made.push_back(room);
    room->SetActive(true);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_TRUE(apartBody->IsSleeping());
    for (GameObject* go : made) engine::Object::Destroy(go);
    StepFixed();
  }
}

// The step looks only at the bodies and shapes whose transforms were written since the last
// one. Each way a transform's pose can change, and each way a shape can come to follow its
// transform anew, must still move what is in the simulation.
struct FollowCase {
  const char* name;
  // Moves something by code, given the scene; returns where the moved shape should be found.
  Vector2 (*move)(GameObject& room, GameObject& cell, GameObject& wall, GameObject& cart);
  // Which object's shape should be there.
  const char* found;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowTest : public PhysicsWorldTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, WhatIsMovedByCodeIsWhereItWasPutAfterTheNextStep) {
  // A wall two levels below the room; a kinematic cart beside it, with a hitbox of its own on
  // an object below it.
  GameObject* room = Make("Room", {0.0f, 0.0f});
  GameObject* cell = Make("Cell", {10.0f, 0.0f}, room);
  GameObject* wall = Make("Wall", {10.0f, 0.0f}, cell);
  Box(wall, {1.0f, 1.0f});
  GameObject* cart = Make("Cart", {0.0f, 10.0f}, cell);
  Body(cart, engine::RigidbodyType2D::Kinematic);
  Box(cart, {1.0f, 1.0f});
  GameObject* hitbox = Make("Hitbox", {0.0f, 12.0f}, cart);
  Box(hitbox, {0.5f, 0.5f}, true);
  StepFixed(2);

  const Vector2 to = GetParam().move(*room, *cell, *wall, *cart);
  StepFixed();
  engine::Collider2D* there = Physics2D::OverlapPoint(to);
  ASSERT_NE(there, nullptr);
  EXPECT_EQ(there->gameObject()->name(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FollowTest,
    ::testing::Values(
        FollowCase{"ItsOwnTransform",
                   [](GameObject&, GameObject&, GameObject& wall, GameObject&) {
                     wall.transform()->SetPosition({20.0f, 0.0f});
                     return Vector2{20.0f, 0.0f};
                   },
                   "Wall"},
        FollowCase{"ItsParent",
                   [](GameObject&, GameObject& cell, GameObject&, GameObject&) {
                     cell.transform()->SetPosition({10.0f, 5.0f});
                     return Vector2{10.0f, 5.0f};
                   },
                   "Wall"},
        FollowCase{"TheRoomAboveBoth",
                   [](GameObject& room, GameObject&, GameObject&, GameObject&) {
                     room.transform()->SetPosition({-4.0f, 0.0f});
                     return Vector2{-4.0f, 10.0f};
                   },
                   "Cart"},
        FollowCase{"ScaledParent",
                   [](GameObject&, GameObject& cell, GameObject&, GameObject&) {
                     cell.transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
                     return Vector2{10.0f, 0.0f};
                   },
                   "Wall"},
        FollowCase{"SwitchedOffAndOnThenMoved",
                   [](GameObject&, GameObject&, GameObject& wall, GameObject&) {
                     auto* box = wall.GetComponent<engine::BoxCollider2D>();
                     box->SetEnabled(false);
                     box->SetEnabled(true);
                     wall.transform()->SetPosition({20.0f, 0.0f});
                     return Vector2{20.0f, 0.0f};
                   },
                   "Wall"},
        FollowCase{"ReparentedThenParentMoved",
                   [](GameObject& room, GameObject& cell, GameObject& wall, GameObject&) {
                     wall.transform()->SetParent(room.transform());
                     cell.transform()->SetPosition({30.0f, 0.0f});
                     room.transform()->SetPosition({0.0f, -6.0f});
                     return Vector2{10.0f, -6.0f};
                   },
                   "Wall"},
        // The wall's place among the followed handed to a new one after the wall was moved.
        FollowCase{"ANewWallFollowingInTheOldOnesPlace",
                   [](GameObject&, GameObject& cell, GameObject& wall, GameObject&) {
                     wall.transform()->SetPosition({10.0f, -3.0f});
                     wall.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
                     GameObject* next = GameObject::Create("Next", &cell);
                     next->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
                     next->transform()->SetPosition({20.0f, 3.0f});
                     return Vector2{20.0f, 3.0f};
                   },
                   "Next"},
        FollowCase{"TheCartItself",
                   [](GameObject&, GameObject&, GameObject&, GameObject& cart) {
                     cart.transform()->SetPosition({3.0f, 3.0f});
                     return Vector2{3.0f, 3.0f};
                   },
                   "Cart"},
        FollowCase{"AShapeBelowTheCart",
                   [](GameObject&, GameObject&, GameObject&, GameObject& cart) {
                     cart.transform()->GetChild(0)->SetLocalPosition({0.0f, -4.0f, 0.0f});
                     return Vector2{0.0f, 6.0f};
                   },
                   "Hitbox"}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

// A body below other objects is written back after every step as its world position taken
// down the chain by the whole walk, to the last bit, whatever the chain above it: turned,
// scaled, mirrored, nested in another falling body, or re-parented between steps.
struct WriteBackLevel {
  Vector3 position;
  float turn = 0.0f;
  Vector3 scale = Vector3::one();
};
struct WriteBackCase {
  const char* name;
  std::vector<WriteBackLevel> above;
  // The body's parent is itself a falling body.
  bool underABody = false;
};

TEST_F(PhysicsWorldTest, ABodyBelowParentsIsWrittenBackAsTheWholeWalkGivesIt) {
  const std::vector<WriteBackCase> cases = {
      {"a room at the origin", {{{}}}},
      {"a room off the origin", {{{96.5f, -7.25f, 0.0f}}, {{1.5f, 0.0f, 0.0f}}}},
      {"negative zeros in the positions", {{{-0.0f, 3.0f, -0.0f}}, {{2.0f, -0.0f, 0.0f}}}},
      {"a turned room", {{{4.0f, 1.0f, 0.0f}, 30.0f}, {{1.5f, 0.5f, 0.0f}}}},
      {"a scaled room", {{{4.0f, 1.0f, 0.0f}, 0.0f, {3.0f, 0.5f, 1.0f}}}},
      {"a mirrored room", {{{4.0f, 1.0f, 0.0f}, 0.0f, {-1.0f, 1.0f, 1.0f}}}},
      {"a turned, mirrored middle",
       {{{4.0f, 1.0f, 0.0f}}, {{1.5f, 0.5f, 0.0f}, -60.0f, {-1.0f, 1.0f, 1.0f}}, {{0, 2, 0}}}},
      {"deep in rooms at fractions",
       {{{0.1f, 0.3f, 0.0f}}, {{0.7f, -1.1f, 0.0f}}, {{-2.3f, 0.9f, 0.0f}}, {{0.05f, 0, 0}}}},
      {"below a falling body", {{{4.0f, 1.0f, 0.0f}}}, true},
  };
  for (const WriteBackCase& tc : cases) {
    GameObject* parent = nullptr;
    GameObject* top = nullptr;
    for (const WriteBackLevel& level : tc.above) {
      GameObject* go = GameObject::Create("Above", parent);
      if (!top) top = go;
      go->transform()->SetLocalPosition(level.position);
      go->transform()->SetLocalEulerAngles({0.0f, 0.0f, level.turn});
      go->transform()->SetLocalScale(level.scale);
      parent = go;
    }
    if (tc.underABody) {
      GameObject* carrier = Make("Carrier", {0.0f, 20.0f}, parent);
      Box(carrier, {1.0f, 1.0f});
      Body(carrier)->SetGravityScale(0.5f);
      parent = carrier;
    }
    GameObject* faller = Make("Faller", {0.3f, 12.0f}, parent);
    Box(faller, {0.5f, 0.5f});
    Rigidbody2D* body = Body(faller);
    body->SetVelocity({1.5f, 0.0f});
    body->SetAngularVelocity(90.0f);
    // A sprite and a shadow below, as a monster has.
    GameObject::Create("Sprite", faller);
    GameObject::Create("Shadow", faller)->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    // Elsewhere, to be moved under between steps.
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({-3.0f, 0.5f, 0.0f});
    other->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    engine::Transform& t = *faller->transform();
    for (int step = 0; step < 12; ++step) {
      if (step == 6) t.SetParent(other->transform());
      const float depth = t.position().z;
      StepFixed();
      const Vector2 p = body->position();
      const Vector3 want = posetest::FormulaInversePoint(*t.parent(), {p.x, p.y, depth});
      ASSERT_EQ(posetest::Bits(t.localPosition()), posetest::Bits(want))
          << tc.name << ", step " << step;
    }
    engine::Object::Destroy(other);
    engine::Object::Destroy(top);
    StepFixed();
  }
}

// An awake body that did not move leaves its transform as it is: same pose, same version, so
// nothing below it is worked out again. What code does to it or above it is still followed.
TEST_F(PhysicsWorldTest, AnAwakeBodyStandingStillKeepsItsPoseUntilSomethingMoves) {
  GameObject* shaft = Make("Shaft", {0.0f, 0.0f});
  GameObject* lift = Make("Lift", {0.0f, 2.0f}, shaft);
  lift->transform()->SetLocalPosition({0.0f, 2.0f, 3.0f});
  Box(lift, {1.0f, 1.0f});
  Rigidbody2D* body = Body(lift, engine::RigidbodyType2D::Kinematic);
  body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
  engine::Transform* t = lift->transform();
  StepFixed(2);
  const uint32_t version = t->poseVersion();
  StepFixed(3);
  EXPECT_TRUE(body->IsAwake());
  EXPECT_EQ(t->poseVersion(), version);
  EXPECT_EQ(t->position(), engine::Vector3(0.0f, 2.0f, 3.0f));

  shaft->transform()->SetPosition({5.0f, 0.0f});
  StepFixed();
  EXPECT_EQ(body->position(), Vector2(5.0f, 2.0f));
  EXPECT_EQ(t->position(), engine::Vector3(5.0f, 2.0f, 3.0f));

  // Only the depth changed: the body stays, the transform keeps the new depth.
  t->SetLocalPosition({0.0f, 2.0f, 4.0f});
  StepFixed(2);
  EXPECT_EQ(t->position(), engine::Vector3(5.0f, 2.0f, 4.0f));

  body->SetVelocity({1.0f, 0.0f});
  StepFixed();
  EXPECT_NE(t->poseVersion(), version);
  EXPECT_GT(t->position().x, 5.0f);
  EXPECT_EQ(t->position().x, body->position().x);
}

// Switching objects on and off is followed by the bodies among them only; a body that has been
// in the world for a while (nothing queued for it) must still leave and come back with its
// room, whether the room or the body itself is switched.
TEST_F(PhysicsWorldTest, ASettledBodyLeavesAndComesBackWithItsRoom) {
  GameObject* room = Make("Room", {0.0f, 0.0f});
  GameObject* drifter = Make("Drifter", {0.0f, 0.0f}, room);
  Box(drifter, {1.0f, 1.0f});
  Rigidbody2D* body = Drifter(drifter, {1.0f, 0.0f});
  GameObject* bystander = Make("Bystander", {0.0f, 5.0f});
  StepFixed(5);

  for (GameObject* switched : {room, drifter}) {
    switched->SetActive(false);
    bystander->SetActive(false);
    const engine::Vector3 left = drifter->transform()->position();
    StepFixed(5);
    EXPECT_EQ(drifter->transform()->position(), left) << switched->name();

    drifter->transform()->SetPosition({-3.0f, 2.0f});
    switched->SetActive(true);
    bystander->SetActive(true);
    StepFixed();
    EXPECT_NEAR(body->position().x, -3.0f + 0.02f, 1e-4f) << switched->name();
    EXPECT_NEAR(body->position().y, 2.0f, 1e-4f) << switched->name();
    EXPECT_EQ(body->velocity(), Vector2(1.0f, 0.0f)) << switched->name();
  }
}

// The write-back after a step walks only the bodies in the simulation, a list kept as bodies
// come and go in any order and are switched off and on: whatever the order, each body in play
// is followed by its transform after every step, and each out of play keeps its pose.
TEST_F(PhysicsWorldTest, EveryBodyInPlayIsWrittenBackHoweverBodiesComeAndGo) {
  std::vector<GameObject*> fallers;
  auto add = [&](float x) {
    GameObject* go = Make("Faller" + std::to_string(fallers.size()), {x, 10.0f});
    Box(go, {0.5f, 0.5f});
    Body(go);
    fallers.push_back(go);
  };
  // More at once than the list takes in place: it is made again for the first step.
  for (int i = 0; i < 12; ++i) add(2.0f * static_cast<float>(i));
  StepFixed();
  auto expectFollowed = [&](const std::string& when) {
    std::vector<engine::Vector3> before;
    for (GameObject* go : fallers) before.push_back(go->transform()->position());
    StepFixed();
    for (size_t i = 0; i < fallers.size(); ++i) {
      GameObject* go = fallers[i];
      const engine::Vector3 now = go->transform()->position();
      if (go->activeInHierarchy()) {
        const Vector2 body = go->GetComponent<Rigidbody2D>()->position();
        EXPECT_EQ(Vector2(now.x, now.y), body) << when << ": " << go->name();
        EXPECT_LT(now.y, before[i].y) << when << ": " << go->name();
      } else {
        EXPECT_EQ(now, before[i]) << when << ": " << go->name();
      }
    }
  };
  auto destroy = [&](size_t i) {
    engine::Object::Destroy(fallers[i]);
    fallers.erase(fallers.begin() + static_cast<std::ptrdiff_t>(i));
  };
  expectFollowed("all in play");
  fallers[1]->SetActive(false);
  fallers[4]->SetActive(false);
  expectFollowed("two switched off");
  // The newest body goes while older ones are out of play, then an old one in play goes and
  // the newest takes its place; then one out of play goes.
  destroy(fallers.size() - 1);
  expectFollowed("the newest gone");
  destroy(0);
  expectFollowed("the first gone");
  add(-10.0f);
  destroy(0);
  expectFollowed("one out of play gone");
  for (GameObject* go : fallers) go->SetActive(true);
  add(-20.0f);
  expectFollowed("all back in play");
  for (GameObject* go : fallers) go->SetActive(false);
  fallers[2]->SetActive(true);
  expectFollowed("all but one switched off at once");
}

// Bodies switched off are kept out of Box2D's walks over its bodies until switched on again.
// The reference is a plain Box2D world of the same bodies, told the same things in the same
// order: stepped side by side, every body must stand in both at the same bits after every step,
// however bodies join, leave, are switched off and on, put to sleep, woken by a contact or
// teleported by code. Rotation is frozen, so that a transform's angle is the body's to the bit.
class BareTwinTest : public PhysicsWorldTest {
 protected:
  struct Twin {
    std::string name;
    b2Body* engine = nullptr;
    b2Body* bare = nullptr;
  };

  void SetUp() override {
    PhysicsWorldTest::SetUp();
    bare_.SetGravity(physics().box2d().GetGravity());
    // The world's own fixed body for joints, the first body of either list.
    b2BodyDef ground;
    bare_.CreateBody(&ground);
    for (int x = 0; x < 16; ++x) {
      Copy("Cell" + std::to_string(x), Make("Cell", {static_cast<float>(x) + 0.5f, 0.0f}));
    }
  }

  // A unit box: the engine's body, and its copy in the bare world.
  Twin& Crate(const std::string& name, Vector2 at) {
    GameObject* go = Make(name, at);
    Body(go)->SetFreezeRotation(true);
    return Copy(name, go);
  }

  Twin& Copy(const std::string& name, GameObject* go) {
    // The default unit box, added last so that its shape is made once, on the body.
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    b2Body* made = nullptr;
    for (b2Body* b : physics().BodiesInPlay()) {
      const b2Fixture* f = b->GetFixtureList();
      if (f && engine::physics_detail::ColliderOf(f) == box) made = b;
    }
    if (!made) {
      ADD_FAILURE() << name << " has no body";
      made = physics().box2d().GetBodyList();
    }
    b2BodyDef def;
    def.type = made->GetType();
    def.position = made->GetPosition();
    def.angle = made->GetAngle();
    def.linearDamping = made->GetLinearDamping();
    def.angularDamping = made->GetAngularDamping();
    def.gravityScale = made->GetGravityScale();
    def.fixedRotation = made->IsFixedRotation();
    def.allowSleep = made->IsSleepingAllowed();
    b2Body* copy = bare_.CreateBody(&def);
    const b2Fixture* f = made->GetFixtureList();
    EXPECT_EQ(engine::physics_detail::ColliderOf(f), go->GetComponent<engine::Collider2D>());
    b2FixtureDef fd;
    fd.shape = f->GetShape();
    fd.density = f->GetDensity();
    fd.friction = f->GetFriction();
    fd.restitution = f->GetRestitution();
    fd.filter = f->GetFilterData();
    copy->CreateFixture(&fd);
    b2MassData mass;
    made->GetMassData(&mass);
    if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
    twins_.push_back({name, made, copy});
    objects_[name] = go;
    return twins_.back();
  }

  Twin& Of(const std::string& name) {
    for (Twin& t : twins_) {
      if (t.name == name) return t;
    }
    ADD_FAILURE() << name;
    return twins_.front();
  }
  // The twins with a body of their own, not the floor's cells.
  std::vector<std::string> Crates() const {
    std::vector<std::string> names;
    for (const Twin& t : twins_) {
      if (t.engine->GetType() == b2_dynamicBody) names.push_back(t.name);
    }
    return names;
  }
  Rigidbody2D* BodyOf(const std::string& name) {
    return objects_.at(name)->GetComponent<Rigidbody2D>();
  }

  void SetSimulated(const std::string& name, bool simulated) {
    BodyOf(name)->SetSimulated(simulated);
    b2Body* b = Of(name).bare;
    // Switched on, a body is put where its transform stands and woken.
    if (simulated) {
      const Vector3 at = objects_.at(name)->transform()->position();
      b->SetTransform({at.x, at.y}, 0.0f);
      b->SetAwake(true);
    }
    b->SetEnabled(simulated);
  }
  // The engine moves the body to its transform before the next step.
  void Teleport(const std::string& name, Vector2 to) {
    objects_.at(name)->transform()->SetPosition(to);
    // One switched off goes there when it is switched on.
    if (BodyOf(name)->simulated()) teleports_.push_back({Of(name).bare, to});
  }
  // The engine's object goes at the end of the frame, after its step.
  void Destroy(const std::string& name) {
    engine::Object::Destroy(objects_.at(name));
    objects_.erase(name);
    for (auto it = twins_.begin(); it != twins_.end(); ++it) {
      if (it->name != name) continue;
      destroyed_.push_back(it->bare);
      twins_.erase(it);
      return;
    }
  }

  // Steps both worlds and compares every body's pose, speed and sleep, bit for bit.
  void Step(int steps, const std::string& when) {
    // Only the first difference tells anything: after it the worlds part ways.
    if (HasFailure()) return;
    for (int i = 0; i < steps; ++i) {
      // A frame runs a fixed step or none, and destroys what was destroyed after it.
      for (bool stepped = false; !stepped;) {
        const long long before = physics().stepCount();
        h.Step();
        ASSERT_LE(physics().stepCount() - before, 1);
        stepped = physics().stepCount() > before;
        if (stepped) StepBare();
        for (b2Body* b : destroyed_) {
          b->DestroyFixture(b->GetFixtureList());
          bare_.DestroyBody(b);
        }
        destroyed_.clear();
      }
      for (const Twin& t : twins_) {
        const std::string at = when + ", step " + std::to_string(i + 1) + ": " + t.name;
        ASSERT_EQ(Bits(t.engine->GetPosition()), Bits(t.bare->GetPosition())) << at;
        ASSERT_EQ(Bits(t.engine->GetLinearVelocity()), Bits(t.bare->GetLinearVelocity())) << at;
        ASSERT_EQ(t.engine->IsAwake(), t.bare->IsAwake()) << at;
        ASSERT_EQ(t.engine->IsEnabled(), t.bare->IsEnabled()) << at;
      }
    }
  }

  void StepBare() {
    for (const auto& [body, to] : teleports_) {
      body->SetTransform(engine::physics_detail::ToB2(to), 0.0f);
      body->SetAwake(true);
    }
    teleports_.clear();
    bare_.Step(engine::Time::fixedDeltaTime(), engine::PhysicsWorld::kVelocityIterations,
               engine::PhysicsWorld::kPositionIterations);
  }

  static std::pair<uint32_t, uint32_t> Bits(const b2Vec2& v) {
    return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)};
  }

  b2World bare_{b2Vec2(0.0f, 0.0f)};
  std::vector<Twin> twins_;
  std::map<std::string, GameObject*> objects_;
  std::vector<std::pair<b2Body*, Vector2>> teleports_;
  std::vector<b2Body*> destroyed_;
};

// Crates fast enough to pass through a floor cell in one step are stopped only by the
// time-of-impact pass, which moves the sweeps of the cells they meet; the engine keeps those
// static bodies out of Box2D's list, so it must set them back between steps as Box2D does.
TEST_F(BareTwinTest, FastBodiesMeetTheFloorAsInAPlainWorld) {
  auto shoot = [this](const std::string& name, Vector2 at, Vector2 velocity) {
    Crate(name, at);
    BodyOf(name)->SetVelocity(velocity);
    Of(name).bare->SetLinearVelocity({velocity.x, velocity.y});
  };
  for (int i = 0; i < 4; ++i) {
    const float x = 2.0f + 3.5f * static_cast<float>(i);
    shoot("F" + std::to_string(i), {x, 6.0f + static_cast<float>(i)},
          {0.7f * static_cast<float>(i), -90.0f});
  }
  Step(30, "shot at the floor");
  // Again onto the same cells, and across the floor into each other and the crates lying.
  shoot("G0", {4.0f, 9.0f}, {10.0f, -95.0f});
  shoot("G1", {1.0f, 1.5f}, {80.0f, 0.0f});
  shoot("G2", {15.0f, 1.5f}, {-80.0f, -5.0f});
  Step(40, "shot again");
}

TEST_F(BareTwinTest, BodiesSwitchedOffAndOnStepAsInAPlainWorld) {
  // Two piles, and a row of crates between them on the floor.
  for (int i = 0; i < 6; ++i) {
    const float up = 1.0f + 1.05f * static_cast<float>(i);
    Crate("A" + std::to_string(i), {3.0f + 0.1f * static_cast<float>(i), up});
    Crate("B" + std::to_string(i), {11.0f - 0.1f * static_cast<float>(i), up});
    Crate("C" + std::to_string(i), {1.0f + 2.2f * static_cast<float>(i), 0.6f});
  }
  Step(40, "falling");

  // Switched off in another order than they were made: each goes back to its own place.
  for (const char* name : {"B3", "B0", "C2", "B5", "C4"}) SetSimulated(name, false);
  Step(10, "five switched off");
  // Newer bodies join while older ones are out; then some of the older come back.
  Crate("D0", {7.0f, 6.0f});
  Crate("D1", {7.2f, 8.0f});
  Step(10, "two joined");
  for (const char* name : {"C4", "B0", "B5"}) SetSimulated(name, true);
  Step(20, "three back");

  // Everything asleep, then woken by a crate dropped onto a pile.
  for (const std::string& name : Crates()) {
    if (!BodyOf(name)->simulated()) continue;
    BodyOf(name)->Sleep();
    Of(name).bare->SetAwake(false);
  }
  Step(5, "asleep");
  Crate("D2", {3.0f, 9.0f});
  Step(30, "woken by a contact");

  // Teleported by code, in play and out; then bodies go, one in play and one out.
  Teleport("A1", {6.0f, 5.0f});
  Teleport("C2", {9.0f, 4.0f});
  Step(5, "teleported");
  Destroy("B3");
  Destroy("A4");
  Step(10, "two gone");
  SetSimulated("C2", true);
  Step(10, "the teleported one back");

  // All out at once, then back one by one, the newest first.
  std::vector<std::string> crates = Crates();
  for (const std::string& name : crates) SetSimulated(name, false);
  Step(3, "all off");
  for (auto name = crates.rbegin(); name != crates.rend(); ++name) {
    SetSimulated(*name, true);
    if (name->back() == '0') Step(1, "back down to " + *name);
  }
  Step(30, "all back");
}

}  // namespace
