/*
 * Support for physics tests: a behaviour that logs the contact callbacks its object receives, and
 * a gtest fixture that holds an engine and builds objects for it. A test makes objects with the
 * static helpers, attaches a recorder, advances the world with StepFixed, then reads the
 * recorder's log and last-collision fields. The fixture's SetUp starts the scene before the test
 * body runs, so objects can be created straight away.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace physicstest {

// Writes every contact and trigger callback it gets as "<Kind> <other object's name>", and keeps
// what the last collision callback said.
class ContactRecorder : public engine::Behaviour {
  ENGINE_COMPONENT(ContactRecorder)

 public:
  std::vector<std::string> events;
  // The point and normal keep their earlier values when a collision reports no contacts, so read
  // them together with contactCount.
  engine::Vector2 firstPoint;
  engine::Vector2 firstNormal;
  engine::Vector2 relativeVelocity;
  int contactCount = 0;
  // These three pointers are borrowed and are not cleared on exit, so a non-null value does not
  // prove that the object still exists.
  engine::GameObject* collisionObject = nullptr;
  engine::Collider2D* collisionCollider = nullptr;
  engine::Collider2D* collisionOtherCollider = nullptr;
  // Also written here, for a test that outlives this recorder's object.
  std::vector<std::string>* mirror = nullptr;
  // Reactions a test can switch on.
  bool destroyOtherOnEnter = false;
  bool disableOwnCollidersOnEnter = false;

  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Keep(c);
    Note("CollisionEnter", c.gameObject());
    // Reacting comes last, so the collision is already stored and logged before the other object
    // is destroyed or colliders are disabled.
    React(*c.collider());
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    Keep(c);
    Note("CollisionStay", c.gameObject());
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    // Only the count is refreshed here; the point, normal, velocity and pointers still describe
    // the last enter or stay.
    contactCount = c.contactCount();
    Note("CollisionExit", c.gameObject());
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    Note("TriggerEnter", other.gameObject());
    React(other);
  }
  void OnTriggerStay2D(engine::Collider2D& other) override {
    Note("TriggerStay", other.gameObject());
  }
  void OnTriggerExit2D(engine::Collider2D& other) override {
    Note("TriggerExit", other.gameObject());
  }

  // Matches whole entries: "CollisionEnter Wall" counts that pair, while "CollisionEnter" alone
  // gives 0.
  int Count(std::string_view event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), std::string(event)));
  }
  // The events without the stays, which repeat every step.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const auto& e : events) {
      // The search covers the object's name as well as the kind, so names used with this method
      // must not contain "Stay".
      if (e.find("Stay") == std::string::npos) out.push_back(e);
    }
    return out;
  }

 private:
  void Keep(const engine::Collision2D& c) {
    contactCount = c.contactCount();
    collisionObject = c.gameObject();
    collisionCollider = c.collider();
    collisionOtherCollider = c.otherCollider();
    relativeVelocity = c.relativeVelocity();
    if (contactCount > 0) {
      firstPoint = c.GetContact(0).point;
      firstNormal = c.GetContact(0).normal;
    }
  }
  void Note(const char* kind, const engine::GameObject* other) {
    // The name is copied into the entry, so the log stays readable after the other object is gone.
    events.push_back(std::string(kind) + " " + other->name());
    // The mirrored vector is not owned and must stay alive for as long as callbacks can arrive.
    if (mirror) mirror->push_back(events.back());
  }
  void React(engine::Collider2D& other) {
    if (destroyOtherOnEnter) engine::Object::Destroy(other.gameObject());
    if (disableOwnCollidersOnEnter) {
      // Goes through all of this object's colliders, not just the one that was touched.
      for (auto* c : gameObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
    }
  }
};

// An engine with an empty scene, and shorthands for the bodies the tests build.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }

  engine::PhysicsWorld& physics() { return h.engine().physics(); }

  // Runs frames until n more fixed steps have run.
  void StepFixed(int n = 1) {
    // The target is relative to the current count: at step 10, StepFixed(3) runs frames until the
    // count reaches at least 13. With n of zero or less no frame runs.
    long long target = physics().stepCount() + n;
    while (physics().stepCount() < target) h.Step();
  }

  static engine::GameObject* Make(const std::string& name, engine::Vector2 position,
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
  }
  static engine::Rigidbody2D* Body(
      engine::GameObject* go, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  static engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size,
                                    bool trigger = false) {
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  static engine::CircleCollider2D* Circle(engine::GameObject* go, float radius,
                                          bool trigger = false) {
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
  }
  static ContactRecorder* Record(engine::GameObject* go) {
    return go->AddComponent<ContactRecorder>();
  }
  // A body with no gravity that drifts at a constant velocity.
  static engine::Rigidbody2D* Drifter(engine::GameObject* go, engine::Vector2 velocity) {
    engine::Rigidbody2D* rb = Body(go);
    // Without gravity, the velocity set below is not bent by a downward pull; contacts can still
    // change it.
    rb->SetGravityScale(0.0f);
    rb->SetVelocity(velocity);
    // A sleeping body is no longer simulated, so sleep is ruled out even when the drift is very
    // slow.
    rb->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    return rb;
  }

  // gtest constructs a new fixture for each test, so each one gets its own harness.
  engine::testing::Harness h;
};

}  // namespace physicstest
