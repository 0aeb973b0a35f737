#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

class b2Body;
class b2Contact;

namespace engine {

class Collider2D;
class Collision2D;
class GameObject;

// Turns Box2D's per-shape contacts into per-collider-pair enter / stay / exit callbacks.
// Box2D reports touches while it steps; they are only recorded then. After the step every pair
// is compared with what its behaviours were last told, and the callbacks go out in pair order
// (the order the pairs first touched), to every behaviour on both objects, disabled ones too.
// A pair that stops touching because a shape was rebuilt and touches again in the next step
// never sees an exit. A collider that leaves (disabled, deactivated, destroyed) gets its exits at
// once; during a delivery they queue behind the callbacks already due, so nobody hears an exit
// before the matching enter.
class ContactTracker {
 public:
  ContactTracker() = default;
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  // From the Box2D listener.
  void OnBegin(b2Contact* contact);
  void OnEnd(b2Contact* contact);
  // A moving body's shape crossed the other during the step (a MovePosition sweep) without
  // Box2D seeing them touch: the pair gets its enter, and its exit unless it touches at the end.
  void OnSwept(Collider2D& a, Collider2D& b);

  // After each step: works out the callbacks and delivers them. `anyBodyAwake` false says no
  // body moves: then, unless some contact began or ended since the last step, no pair has
  // anything to report and the pairs are not looked at.
  void AfterStep(bool anyBodyAwake = true);
  // A collider leaves the simulation: its pairs go. With queueExits, the pairs its behaviours
  // were told about get an exit, handed out by the next DeliverQueued().
  void RemoveCollider(Collider2D& collider, bool queueExits);
  // Hands out queued callbacks now, unless a delivery is already running (then they follow it).
  void DeliverQueued();

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouchingLayers(const Collider2D& collider, int layerMask) const;

  // The contact points of a pair as `receiver` sees them, for Collision2D. A pair that ended
  // meanwhile (its collider was switched off by an earlier callback) has none.
  void FillPoints(uint32_t pair, uint32_t serial, const Collider2D* receiver,
                  std::vector<ContactPoint2D>& out) const;

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };

  struct Pair {
    Collider2D* a = nullptr;  // the lower id
    Collider2D* b = nullptr;
    std::vector<b2Contact*> contacts;  // touching Box2D contacts between the two
    // The bodies of a and of b in the latest contact: those of every contact the pair holds,
    // since each collider is on one body at a time. Read to tell a resting pair and the speed
    // of a stay without a trip through its contacts.
    const b2Body* bodyOfA = nullptr;
    const b2Body* bodyOfB = nullptr;
    Vector2 impactVelocity;  // b relative to a, when the pair began touching
    bool trigger = false;
    bool announced = false;  // enter delivered (or queued)
    bool began = false;      // began touching during the current step
    bool live = false;
    uint32_t serial = 0;  // tells a reused slot from the pair that had it before
  };

  struct Event {
    Kind kind;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    Vector2 relativeVelocity;  // b relative to a
    uint32_t pair;
    uint32_t serial;
  };

  static uint64_t Key(const Collider2D& a, const Collider2D& b);
  Pair* Find(const Collider2D& a, const Collider2D& b);
  // The pair of the two (ca the lower id), made when they first touch.
  Pair& Open(Collider2D* ca, Collider2D* cb);
  const Pair* Find(const Collider2D& a, const Collider2D& b) const;
  void Release(uint32_t index);
  void Queue(Kind kind, uint32_t index, Vector2 relativeVelocity);
  void Deliver();
  void DeliverSide(GameObject* receiver, const Event& e, const Collider2D& own, Collider2D& other,
                   const Collision2D& collision);

  std::vector<Pair> pairs_;
  std::vector<uint32_t> free_;
  std::unordered_map<uint64_t, uint32_t> index_;
  std::vector<Event> events_;
  uint32_t nextSerial_ = 1;
  bool delivering_ = false;
  // A contact began, ended or was swept through since the last AfterStep.
  bool pairsChanged_ = true;
};

}  // namespace engine
