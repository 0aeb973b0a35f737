/*
 * Box2D's touch reports are folded into one record per collider pair, and AfterStep turns the
 * changes into queued events. OnBegin, OnSwept and OnEnd only edit records and call no behaviour.
 * AfterStep then compares each live record's contacts with its announced flag, queues enter, stay
 * or exit, and Deliver hands every event to both objects. Records live in reusable slots of
 * pairs_, found through index_ by a key of the two collider ids. Events carry slot and serial, so
 * FillPoints can tell whether the pair they came from is still there.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FreeSlots.h"
#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {
namespace {

using physics_detail::ColliderOf;
using physics_detail::ToVector2;

// This is the velocity of the body's centre of mass, without the share that spin adds at the
// contact point.
Vector2 LinearVelocityOf(const b2Contact* c, bool sideA) {
  const b2Body* body = (sideA ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
  return ToVector2(body->GetLinearVelocity());
}

}  // namespace

// The order of the arguments does not matter: ids 7 and 3 give (3 << 32) | 7 either way round. The
// low id is widened before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t ContactTracker::Key(const Collider2D& a, const Collider2D& b) {
  uint32_t lo = std::min(a.id_, b.id_);
  uint32_t hi = std::max(a.id_, b.id_);
  return (static_cast<uint64_t>(lo) << 32) | hi;
}

// The result points into pairs_, so it holds only until that vector grows.
ContactTracker::Pair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) {
  auto it = index_.find(Key(a, b));
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

const ContactTracker::Pair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) const {
  auto it = index_.find(Key(a, b));
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactTracker::OnBegin(b2Contact* contact) {
  pairsChanged_ = true;
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  // Box2D picks fixture A and B by its own rules, while a pair is ordered by id. With id 9 on
  // fixture A and id 4 on fixture B this is false: the colliders swap, and bodyOfA below comes
  // from fixture B.
  bool aIsFixtureA = ca->id_ < cb->id_;
  if (!aIsFixtureA) std::swap(ca, cb);

  Pair& pair = Open(ca, cb);
  pair.contacts.push_back(contact);
  const b2Body* bodyOfFixtureA = contact->GetFixtureA()->GetBody();
  const b2Body* bodyOfFixtureB = contact->GetFixtureB()->GetBody();
  pair.bodyOfA = aIsFixtureA ? bodyOfFixtureA : bodyOfFixtureB;
  pair.bodyOfB = aIsFixtureA ? bodyOfFixtureB : bodyOfFixtureA;
  // Only the first contact of a new pair sets the impact velocity; further shapes of the same two
  // colliders just join the contact list. The subtraction is b minus a: with a moving at (3, 0)
  // and b still, it gives (-3, 0).
  if (!pair.announced && !pair.began) {
    pair.began = true;
    // Taken before the solver runs, so Enter reports how hard the two met.
    pair.impactVelocity =
        LinearVelocityOf(contact, !aIsFixtureA) - LinearVelocityOf(contact, aIsFixtureA);
  }
}

// No contact is added here, so unless OnBegin supplies one, AfterStep finds the list empty and
// queues enter and exit together. With no contact to read, the impact velocity is zero, and it
// stays zero if OnBegin follows in the same step.
void ContactTracker::OnSwept(Collider2D& a, Collider2D& b) {
  pairsChanged_ = true;
  Collider2D* ca = &a;
  Collider2D* cb = &b;
  if (ca->id_ > cb->id_) std::swap(ca, cb);
  Pair& pair = Open(ca, cb);
  if (pair.announced || pair.began) return;
  pair.began = true;
  pair.impactVelocity = {};
}

// The caller must pass the lower id first. A reused slot still holds its former pair's values, so
// they are reset here; the two bodies are left to OnBegin, and AfterStep reads them only for pairs
// that have a contact.
ContactTracker::Pair& ContactTracker::Open(Collider2D* ca, Collider2D* cb) {
  if (Pair* pair = Find(*ca, *cb)) return *pair;
  const uint32_t index = TakeSlot(pairs_, free_);
  Pair& pair = pairs_[index];
  pair.a = ca;
  pair.b = cb;
  pair.trigger = ca->isTrigger_ || cb->isTrigger_;
  pair.announced = false;
  pair.began = false;
  pair.live = true;
  pair.serial = nextSerial_++;
  pair.contacts.clear();
  // These counts let RemoveCollider and the touch queries return early for a collider without
  // pairs, so each increment needs its decrement in Release.
  ++ca->pairCount_;
  ++cb->pairCount_;
  index_.emplace(Key(*ca, *cb), index);
  return pair;
}

// An emptied pair is kept until AfterStep, which either sends its exit or finds that it has
// touched again. A pair already taken out by RemoveCollider is not found, and the report is
// dropped.
void ContactTracker::OnEnd(b2Contact* contact) {
  pairsChanged_ = true;
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  Pair* pair = Find(*ca, *cb);
  if (!pair) return;
  auto& list = pair->contacts;
  auto it = std::find(list.begin(), list.end(), contact);
  if (it == list.end()) return;
  *it = list.back();
  // The last entry has filled the gap, so the order of the contacts is not kept.
  list.pop_back();
}

// Both colliders must still exist, as their ids form the key and their counts go down. The slot is
// marked free but stays in pairs_, so loops by index can release while they run.
void ContactTracker::Release(uint32_t index) {
  Pair& pair = pairs_[index];
  index_.erase(Key(*pair.a, *pair.b));
  --pair.a->pairCount_;
  --pair.b->pairCount_;
  pair.live = false;
  pair.contacts.clear();
  free_.push_back(index);
}

// The event copies what it needs from the slot, so it stays valid after the slot is released. The
// collider pointers are plain ones: both colliders must outlive the delivery.
void ContactTracker::Queue(Kind kind, uint32_t index, Vector2 relativeVelocity) {
  const Pair& pair = pairs_[index];
  events_.push_back({kind, pair.trigger, pair.a, pair.b, relativeVelocity, index, pair.serial});
}

void ContactTracker::FillPoints(uint32_t index, uint32_t serial, const Collider2D* receiver,
                                std::vector<ContactPoint2D>& out) const {
  out.clear();
  if (index >= pairs_.size()) return;
  const Pair& pair = pairs_[index];
  // A differing serial means the slot now belongs to a later pair, whose points must not be handed
  // out for the old event.
  if (!pair.live || pair.serial != serial || pair.trigger) return;
  const Collider2D* self = receiver == pair.a ? pair.a : pair.b;
  Collider2D* other = receiver == pair.a ? pair.b : pair.a;
  Rigidbody2D* selfBody = self->attachedRigidbody();
  Rigidbody2D* otherBody = other->attachedRigidbody();
  for (const b2Contact* c : pair.contacts) {
    const b2Manifold* m = c->GetManifold();
    if (m->pointCount == 0) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Looked up for each contact, because fixture A may belong to either collider of the pair.
    bool selfIsFixtureA = ColliderOf(c->GetFixtureA()) == self;
    const b2Body* selfB2 = (selfIsFixtureA ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
    const b2Body* otherB2 = (selfIsFixtureA ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
    // Box2D's normal runs from fixture A to fixture B; the receiver wants it pointing into itself.
    Vector2 normal = ToVector2(selfIsFixtureA ? -wm.normal : wm.normal);
    for (int i = 0; i < m->pointCount; ++i) {
      ContactPoint2D p;
      p.point = ToVector2(wm.points[i]);
      p.normal = normal;
      p.separation = wm.separations[i];
      p.normalImpulse = m->points[i].normalImpulse;
      p.tangentImpulse = m->points[i].tangentImpulse;
      // Measured at the point itself, so spin counts: a body turning at 2 rad/s adds 3 m/s at a
      // point 1.5 m from its centre. The pair's own relative velocity leaves that out.
      p.relativeVelocity = ToVector2(otherB2->GetLinearVelocityFromWorldPoint(wm.points[i]) -
                                     selfB2->GetLinearVelocityFromWorldPoint(wm.points[i]));
      p.collider = other;
      p.otherCollider = const_cast<Collider2D*>(self);
      p.rigidbody = otherBody;
      p.otherRigidbody = selfBody;
      out.push_back(p);
    }
  }
}

void ContactTracker::AfterStep(bool anyBodyAwake) {
  // Every pair at rest, and none begun or ended: no enter, stay or exit is due.
  if (!anyBodyAwake && !pairsChanged_) {
    // Exits queued by RemoveCollider since the last delivery may still be waiting.
    Deliver();
    return;
  }
  // Cleared before the callbacks run, so a contact that begins or ends because of one is looked at
  // after the next step.
  pairsChanged_ = false;
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    Pair& pair = pairs_[i];
    if (!pair.live) continue;
    bool touching = !pair.contacts.empty();
    bool began = pair.began;
    pair.began = false;
    // A pair that touches and stays gets enter in this pass and stay in the next. One that ended
    // and began again between two passes is announced and touching here, so it gets a stay and no
    // exit.
    if (!pair.announced) {
      if (!began) {
        if (!touching) Release(i);
        continue;
      }
      Queue(Kind::Enter, i, pair.impactVelocity);
      if (touching) {
        pair.announced = true;
      } else {
        // Touched and parted within one step: both halves still count.
        Queue(Kind::Exit, i, {});
        Release(i);
      }
    } else if (!touching) {
      Queue(Kind::Exit, i, {});
      Release(i);
    } else if (pair.bodyOfA->IsAwake() || pair.bodyOfB->IsAwake()) {
      // Sleeping bodies get no stay callbacks until something wakes them.
      const Vector2 relative = ToVector2(pair.bodyOfB->GetLinearVelocity()) -
                               ToVector2(pair.bodyOfA->GetLinearVelocity());
      Queue(Kind::Stay, i, relative);
    }
  }
  Deliver();
}

// Must run while the collider is intact, because Release reads its id and count. If Box2D reports
// the end of these contacts later, OnEnd finds no pair and does nothing.
void ContactTracker::RemoveCollider(Collider2D& collider, bool queueExits) {
  if (collider.pairCount_ == 0) return;
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    Pair& pair = pairs_[i];
    if (!pair.live || (pair.a != &collider && pair.b != &collider)) continue;
    // A pair whose enter was never queued goes silently, so no behaviour hears an exit without an
    // enter.
    if (queueExits && pair.announced) Queue(Kind::Exit, i, {});
    Release(i);
  }
}

void ContactTracker::DeliverQueued() {
  Deliver();
}

// Answers from the current contacts, not from what was announced, so it can be true before the
// enter is delivered. A pair that was only swept does not count.
bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  if (a.pairCount_ == 0 || b.pairCount_ == 0) return false;
  const Pair* pair = Find(a, b);
  return pair && !pair->contacts.empty();
}

bool ContactTracker::IsTouchingLayers(const Collider2D& collider, int layerMask) const {
  if (collider.pairCount_ == 0) return false;
  for (const Pair& pair : pairs_) {
    if (!pair.live || pair.contacts.empty()) continue;
    const Collider2D* other = nullptr;
    if (pair.a == &collider) other = pair.b;
    if (pair.b == &collider) other = pair.a;
    // Bit n of the mask stands for layer n: mask 8 and layer 3 give 8 >> 3 = 1, a hit, while mask
    // 4 gives 0. The unsigned cast keeps bit 31 from being smeared as a sign.
    if (other && ((static_cast<uint32_t>(layerMask) >> other->gameObject()->layer()) & 1u)) {
      return true;
    }
  }
  return false;
}

void ContactTracker::Deliver() {
  // Exits raised by a callback join the end of the queue this loop is working through.
  if (delivering_) return;
  delivering_ = true;
  // The size is read again on each turn, so events added by callbacks are delivered in this same
  // run.
  for (size_t i = 0; i < events_.size(); ++i) {
    // A copy, since a callback can grow events_ and move its elements.
    Event e = events_[i];
    // Exits carry no points: the shapes are apart or gone.
    const ContactTracker* source = e.kind == Kind::Exit || e.trigger ? nullptr : this;
    Collision2D sideA;
    // Each side is told of the opposite collider as collider_. The velocity is that of the other
    // relative to the receiver, hence the minus for side B: (-3, 0) for a becomes (3, 0) for b.
    sideA.collider_ = e.b;
    sideA.otherCollider_ = e.a;
    sideA.relativeVelocity_ = e.relativeVelocity;
    sideA.source_ = source;
    sideA.pair_ = e.pair;
    sideA.serial_ = e.serial;
    DeliverSide(e.a->gameObject(), e, *e.a, *e.b, sideA);
    Collision2D sideB;
    sideB.collider_ = e.a;
    sideB.otherCollider_ = e.b;
    sideB.relativeVelocity_ = -e.relativeVelocity;
    sideB.source_ = source;
    sideB.pair_ = e.pair;
    sideB.serial_ = e.serial;
    DeliverSide(e.b->gameObject(), e, *e.b, *e.a, sideB);
  }
  events_.clear();
  delivering_ = false;
}

void ContactTracker::DeliverSide(GameObject* receiver, const Event& e, const Collider2D& own,
                                 Collider2D& other, const Collision2D& collision) {
  // Skips objects destroyed or switched off meanwhile, also by an earlier callback here: only a
  // callback can do that, so the object is looked at again after each one.
  auto gone = [receiver] { return receiver->IsDestroying() || !receiver->activeInHierarchy(); };
  if (gone()) return;
  // No behaviour here has the hook: its parts are not looked at.
  auto hookOf = [&e]() -> uint8_t {
    switch (e.kind) {
      case Kind::Enter:
        return e.trigger ? kTriggerEnterHook : kCollisionEnterHook;
      case Kind::Stay:
        return e.trigger ? kTriggerStayHook : kCollisionStayHook;
      case Kind::Exit:
        return e.trigger ? kTriggerExitHook : kCollisionExitHook;
    }
    return kAllContactHooks;
  };
  // One bit test spares the walk through the components when no behaviour has a matching hook.
  if (!(receiver->contactHooks() & hookOf())) return;
  // Index loop: a callback may add components (the list may grow and move).
  const auto& components = receiver->components();
  // Neither the transform nor the pair's own collider, whose hooks do nothing (they are final
  // in Collider2D), can answer: passed over by address, without a look at either.
  const Component* transform = receiver->transform();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c == transform || c == &own) continue;
    // Asked per component and per turn, so a behaviour destroyed by an earlier callback is passed
    // over. The enabled flag is not looked at.
    if (!c->IsBehaviour() || c->IsDestroying()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (e.trigger) {
      switch (e.kind) {
        case Kind::Enter:
          b->OnTriggerEnter2D(other);
          break;
        case Kind::Stay:
          b->OnTriggerStay2D(other);
          break;
        case Kind::Exit:
          b->OnTriggerExit2D(other);
          break;
      }
    } else {
      switch (e.kind) {
        case Kind::Enter:
          b->OnCollisionEnter2D(collision);
          break;
        case Kind::Stay:
          b->OnCollisionStay2D(collision);
          break;
        case Kind::Exit:
          b->OnCollisionExit2D(collision);
          break;
      }
    }
    if (gone()) return;
  }
}

}  // namespace engine
