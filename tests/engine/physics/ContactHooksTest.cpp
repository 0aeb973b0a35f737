#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::GameObject;
using physicstest::ContactRecorder;

namespace {

// Has only the one hook a resting crate keeps calling.
class StayCounter : public engine::Behaviour {
  ENGINE_COMPONENT(StayCounter)

 public:
  int stays = 0;
  void OnCollisionStay2D(const engine::Collision2D&) override { ++stays; }
};

// A subclass without its own declaration answers for its parent, so it counts as having all.
class StayCounterKin : public StayCounter {};

// Busy every frame, deaf to contacts.
class Idler : public engine::Behaviour {
  ENGINE_COMPONENT(Idler)

 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class OnlyTriggers : public engine::Behaviour {
  ENGINE_COMPONENT(OnlyTriggers)

 public:
  void OnTriggerEnter2D(engine::Collider2D&) override {}
  void OnTriggerExit2D(engine::Collider2D&) override {}
};

class ContactHooksTest : public physicstest::PhysicsTest {
 protected:
  // A crate resting on a floor (touching from the first step), neither with a behaviour that hears
  // contacts.
  void SetUp() override {
    PhysicsTest::SetUp();
    floor = Make("Floor", {0.0f, 0.0f});
    Box(floor, {10.0f, 1.0f});
    floor->AddComponent<Idler>();
    crate = Make("Crate", {0.0f, 1.0f});
    Box(crate, {1.0f, 1.0f});
    Body(crate);
    crate->AddComponent<Idler>();
    StepFixed(5);
  }
  GameObject* floor = nullptr;
  GameObject* crate = nullptr;
};

TEST_F(ContactHooksTest, EachClassCountsTheHooksItHasItself) {
  GameObject* go = Make("Parts", {20.0f, 20.0f});
  struct Case {
    const char* what;
    const engine::Component* component;
    uint8_t hooks;
  };
  const Case cases[] = {
      {"every hook", go->AddComponent<ContactRecorder>(), engine::kAllContactHooks},
      {"the stay alone", go->AddComponent<StayCounter>(), engine::kCollisionStayHook},
      {"a subclass without its declaration", go->AddComponent<StayCounterKin>(),
       engine::kAllContactHooks},
      {"frame hooks only", go->AddComponent<Idler>(), 0},
      {"triggers' enter and exit", go->AddComponent<OnlyTriggers>(),
       static_cast<uint8_t>(engine::kTriggerEnterHook | engine::kTriggerExitHook)},
      {"a collider's empty final hooks", go->AddComponent<engine::BoxCollider2D>(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.component->ContactHooks(), c.hooks) << c.what;
}

// The object's summary is worked out at the first delivery (nothing there hears contacts);
// what joins afterwards, by AddComponent or on a copy, is heard from the next step on.
TEST_F(ContactHooksTest, WhatJoinsAfterTheFirstDeliveriesHearsTheNextOnes) {
  ASSERT_EQ(floor->contactHooks(), 0);
  auto* crateStays = crate->AddComponent<StayCounter>();
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  StepFixed(3);
  EXPECT_EQ(crateStays->stays, 3);
  EXPECT_EQ(floorLog->Count("CollisionStay Crate"), 3);

  // A copy of the crate beside it lands and rests: its own behaviours hear it.
  GameObject* copy =
      engine::Instantiate(crate, engine::Vector3(3.0f, 1.0f, 0.0f), engine::Quaternion::identity());
  // The copy starts with the original's count.
  copy->GetComponent<StayCounter>()->stays = 0;
  StepFixed(4);
  EXPECT_EQ(copy->GetComponent<StayCounter>()->stays, 3);
  EXPECT_EQ(floorLog->Count("CollisionStay " + copy->name()), 3);
}

// A behaviour leaving makes the object pass no delivery it still has someone for.
TEST_F(ContactHooksTest, WhatStaysHearsAfterAHearerLeaves) {
  auto* first = crate->AddComponent<StayCounter>();
  auto* second = crate->AddComponent<StayCounter>();
  StepFixed(2);
  engine::Object::Destroy(first);
  StepFixed(2);
  EXPECT_EQ(second->stays, 4);
}

}  // namespace
