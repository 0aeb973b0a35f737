#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/FreeSlots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using physics_detail::ColliderOf;
using physics_detail::ToB2;
using physics_detail::ToVector2;

// The write-back after a step waits on memory more than it computes: while it works on one
// body it asks for the objects of the body this many places further on (chosen: measured
// against 0, 4 and 16 on a loaded machine, enough to cover a fetch from memory, few enough
// that the lines are still cached when their turn comes).
constexpr size_t kPrefetchAhead = 8;

// The links of Box2D's list of bodies, which it keeps to itself: named here through the rule
// that an explicit instantiation may name any member, private ones too. The list is in the
// reverse order of making (Box2D puts each new body first), and Box2D only ever walks it
// forwards from its head.
template <class Tag, typename Tag::Type kMember>
struct ListLink {
  friend typename Tag::Type Member(Tag) { return kMember; }
};
struct ListHead {
  using Type = b2Body* b2World::*;
  friend Type Member(ListHead);
};
struct PreviousBody {
  using Type = b2Body* b2Body::*;
  friend Type Member(PreviousBody);
};
struct NextBody {
  using Type = b2Body* b2Body::*;
  friend Type Member(NextBody);
};
template struct ListLink<ListHead, &b2World::m_bodyList>;
template struct ListLink<PreviousBody, &b2Body::m_prev>;
template struct ListLink<NextBody, &b2Body::m_next>;
struct BodySweep {
  using Type = b2Sweep b2Body::*;
  friend Type Member(BodySweep);
};
template struct ListLink<BodySweep, &b2Body::m_sweep>;

b2Body*& Head(b2World& world) {
  return world.*Member(ListHead{});
}
b2Body*& Previous(b2Body& body) {
  return body.*Member(PreviousBody{});
}
b2Body*& Next(b2Body& body) {
  return body.*Member(NextBody{});
}
b2Sweep& Sweep(b2Body& body) {
  return body.*Member(BodySweep{});
}

bool ValidLayer(int layer) {
  if (layer >= 0 && layer < PhysicsWorld::kLayerCount) return true;
  LogError("Layer numbers must be between 0 and 31, got " + std::to_string(layer) + ".");
  return false;
}

}  // namespace

// Box2D's callbacks, all forwarded to the world that owns them.
class PhysicsWorld::Listener final : public b2ContactListener,
                                     public b2ContactFilter,
                                     public b2DestructionListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}

  void BeginContact(b2Contact* contact) override { world_.contacts_.OnBegin(contact); }
  void EndContact(b2Contact* contact) override { world_.contacts_.OnEnd(contact); }

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return false;
    const int layerA = physics_detail::FixtureLayer(*fa);
    const int layerB = physics_detail::FixtureLayer(*fb);
    return world_.LayersCollide(layerA, layerB) && !((a->excludeLayers_ >> layerB) & 1u) &&
           !((b->excludeLayers_ >> layerA) & 1u) && !world_.GetIgnoreCollision(*a, *b);
  }

  void SayGoodbye(b2Joint* joint) override { world_.OnJointGone(joint); }
  void SayGoodbye(b2Fixture* fixture) override { world_.OnFixtureGone(fixture); }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine& /*engine*/)
    : world_(std::make_unique<b2World>(ToB2(Physics2D::kDefaultGravity))),
      listener_(std::make_unique<Listener>(*this)),
      queries_(*this) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  world_->SetAllowSleeping(true);
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  layerMasks_.fill(0xFFFFFFFFu);
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the module when the engine tears down in another order; they must
  // forget their Box2D handles before the world that owns them goes.
  for (FollowSlot& slot : follows_) {
    if (slot.transform) slot.transform->SetPoseFollowers(nullptr, 0);
  }
  follows_.clear();
  // Box2D's teardown walks its list to free the shapes, the parked bodies' too.
  UnparkAll();
  for (Collider2D* c : colliders_) {
    if (b2Body* loose = c->ownBody_) {
      b2Body* head = Head(*world_);
      Next(*loose) = head;
      if (head) Previous(*head) = loose;
      Head(*world_) = loose;
    }
  }
  looseStatics_ = 0;
  for (Joint2D* j : joints_) j->Orphan();
  for (Collider2D* c : colliders_) c->Orphan();
  for (Rigidbody2D* rb : bodies_) rb->Orphan();
  joints_.clear();
  colliders_.clear();
  colliderInSimulation_.clear();
  bodies_.clear();
  bodySlots_.clear();
  enabledSlots_.clear();
  movers_.clear();
  queued_.clear();
  listChanges_.clear();
  reattach_.clear();
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  world_->SetDestructionListener(nullptr);
  world_.reset();
}

// Kept here, beside its only caller, so that it joins the loop over the moved bodies without a
// call: it runs for every moved body after every step.
[[gnu::always_inline]] inline bool Rigidbody2D::AfterStep(Transform& t, bool& wasAwake,
                                                          bool& movedChildren) {
  // Only bodies in the simulation come here (FixedStep's slots of enabled bodies).
  assert(body_ && bodyEnabled_);
  // A body moved in the step if it was awake at its start. Box2D only lets a body fall asleep
  // after half a second awake, and any wake-up in between starts that count again, so one
  // asleep at the end of the last step has not moved unless it is awake now.
  const bool awake = body_->IsAwake();
  const bool awakeBefore = wasAwake;
  wasAwake = awake;
  if (body_->GetType() == b2_staticBody || (!awakeBefore && !awake)) return awake;
  // At the root the world pose is the local one: read and written without working out a world
  // pose that the write is about to replace.
  const b2Vec2 p = body_->GetPosition();
  const float angle = body_->GetAngle();
  const bool root = !t.parent();
  const Vector3 world{p.x, p.y, root ? t.localPosition().z : t.position().z};
  // An awake body that stayed where it was (a monster standing still, a platform waiting):
  // nothing wrote the transform or a parent since the last write-back, which had the same
  // values, so writing again would give the same pose to the last bit. Left out, the pose
  // keeps its version and nothing below it is worked out again.
  if (written_ && angle == syncedAngle_ && t.poseVersion() == writtenVersion_ &&
      SameBits(world, writtenPosition_)) {
    return awake;
  }
  // A write refused (a position that is not a number, logged each time) is not one to repeat.
  bool positionWritten;
  if (angle == syncedAngle_) {
    if (root) {
      positionWritten = t.WriteLocalPosition(world);
    } else {
      const uint32_t versionBefore = t.poseVersion();
      t.SetPosition(world);
      positionWritten = t.poseVersion() != versionBefore;
    }
  } else {
    // A turning body writes both in one change.
    const Quaternion turn =
        Quaternion::AngleAxis((angle - syncedAngle_) * Mathf::Rad2Deg, Vector3::forward());
    positionWritten = root ? t.SetLocalPositionAndRotation(world, turn * t.localRotation())
                           : t.SetPositionAndRotation(world, turn * t.rotation());
    syncedAngle_ = angle;
  }
  chain_.RecaptureFirst();
  written_ = positionWritten;
  writtenVersion_ = t.poseVersion();
  writtenPosition_ = world;
  if (!t.children().empty()) movedChildren = true;
  return awake;
}

void PhysicsWorld::FixedStep(float dt) {
  ProcessReattach();
  stepping_ = true;
  // Transforms moved by code since the last step move their bodies first (teleports). Only the
  // bodies and shapes whose transforms were written since then (followers_ noted them) and the
  // bodies queued with a force or a move are looked at; all bodies only when an object was
  // switched on or off. A deep room whose monsters walk costs no walk over its walls.
  const bool moved = Transform::poseChanges() != poseChangesSeen_;
  const bool activated = GameObject::activationChanges() != activationChangesSeen_;
  activationChangesSeen_ = GameObject::activationChanges();
  // Of the bodies, only those whose transforms were written can have been moved by code; and
  // of those, most were only written back by the last step (the slots stay noted when a body
  // has children), which their chains took in already: a body whose chain holds has nothing
  // to do before the step, as BeforeStep would find.
  for (uint32_t slot : followers_.noted()) {
    for (Rigidbody2D* rb = follows_[slot].bodies; rb; rb = rb->nextFollower_) {
      if (rb->poseDirty_ || rb->chain_.Changed()) QueueForStep(rb);
    }
  }
  // In registry order, as a walk over all the bodies would meet them: teleports and sweeps
  // reach Box2D in the same order either way.
  std::sort(queued_.begin(), queued_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
    return a->registryIndex_ < b->registryIndex_;
  });
  if (activated) {
    // Objects were switched on or off: the bodies among them, with the queued ones, in registry
    // order. The others have nothing to do (no transform of theirs was written, nothing waits).
    size_t next = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const bool queued = next < queued_.size() && queued_[next]->registryIndex_ == i;
      if (queued) ++next;
      if (queued || MustSwitch(bodySlots_[i])) bodies_[i]->BeforeStep(dt, moved, true);
    }
  } else {
    for (Rigidbody2D* rb : queued_) rb->BeforeStep(dt, moved, false);
  }
  if (moved) FollowMovedColliders();
  for (Joint2D* j : joints_) j->BeforeStep();
  TidyBodyList();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  RewindLooseStatics();
  ++stepCount_;
  // Only a queued body can have been moved by MovePosition.
  for (Rigidbody2D* rb : queued_) {
    if (rb->sweepFrom_) ReportSweptTriggers(*rb);
    rb->RestoreVelocity();
    rb->queued_ = false;
  }
  queued_.clear();
  // Everything written until now was followed; the poses written back from here on (and what
  // the callbacks move) are looked at in the next step.
  poseChangesSeen_ = Transform::poseChanges();
  followers_.Clear();
  bool anyAwake = false;
  bool movedChildren = false;
  // Bodies out of the simulation (a room switched off, a hidden copy) did not move.
  UpdateEnabledSlots();
  const size_t slots = enabledSlots_.size();
  for (size_t i = 0; i < slots; ++i) {
    if (i + kPrefetchAhead < slots) Prefetch(bodySlots_[enabledSlots_[i + kPrefetchAhead]]);
    BodySlot& slot = bodySlots_[enabledSlots_[i]];
    assert(slot.enabled && slot.rigidbody->body_ && slot.rigidbody->bodyEnabled_);
    // Asleep now and at the end of the last step: it did not move.
    if (!slot.wasAwake && !slot.body->IsAwake()) continue;
    anyAwake = slot.rigidbody->AfterStep(*slot.transform, slot.wasAwake, movedChildren) || anyAwake;
  }
  // A body's own transform, written back, is followed by its chain already; only objects below
  // a written transform (another body, a shape further down) need looking at in the next step.
  if (!movedChildren) {
    poseChangesSeen_ = Transform::poseChanges();
    followers_.Clear();
  }
  stepping_ = false;
  // Last: the callbacks run game code, which may add and remove anything.
  contacts_.AfterStep(anyAwake);
}

void PhysicsWorld::NoteListChange(Rigidbody2D& rb) {
  if (rb.listChangeNoted_) return;
  rb.listChangeNoted_ = true;
  listChanges_.push_back(&rb);
}

void PhysicsWorld::TidyBodyList() {
  if (listChanges_.empty()) return;
  unparking_.clear();
  for (Rigidbody2D* rb : listChanges_) {
    rb->listChangeNoted_ = false;
    // Switched off and on again since the last step, or the other way, leaves it as it is.
    if (!rb->body_ || rb->bodyEnabled_ != rb->parked_) continue;
    if (rb->parked_) {
      unparking_.push_back(rb);
    } else {
      Park(*rb);
    }
  }
  listChanges_.clear();
  Unpark(unparking_);
#ifndef NDEBUG
  // The list holds every body in play, in the order Box2D made them (the newest first).
  int32 linked = 0;
  const Rigidbody2D* newer = nullptr;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    ++linked;
    const auto* rb = reinterpret_cast<const Rigidbody2D*>(b->GetUserData().pointer);
    if (!rb) continue;
    assert(b->IsEnabled() && !rb->parked_);
    assert(!newer || newer->bodySerial_ > rb->bodySerial_);
    newer = rb;
  }
  assert(linked + static_cast<int32>(parkedBodies_ + looseStatics_) == world_->GetBodyCount());
#endif
}

b2Body* PhysicsWorld::CreateLooseStaticBody(const b2BodyDef& def) {
  b2Body* body = world_->CreateBody(&def);
  // Box2D puts a new body at the head of its list.
  b2Body* next = Next(*body);
  Head(*world_) = next;
  if (next) Previous(*next) = nullptr;
  Next(*body) = nullptr;
  ++looseStatics_;
  return body;
}

void PhysicsWorld::DestroyLooseStaticBody(b2Body* body) {
  // Unlinked, Box2D's removal leaves the list alone.
  world_->DestroyBody(body);
  --looseStatics_;
}

std::vector<b2Body*> PhysicsWorld::BodiesInPlay() const {
  std::vector<b2Body*> bodies;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  for (const Collider2D* c : colliders_) {
    if (c->ownBody_) bodies.push_back(c->ownBody_);
  }
  return bodies;
}

void PhysicsWorld::RewindLooseStatics() {
  if (looseStatics_ == 0) return;
  // Only a contact with a dynamic body awake at the end of the step can have moved a static
  // body's sweep: the pass wakes what it moves, and nothing falls asleep after it.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
    for (b2ContactEdge* edge = b->GetContactList(); edge; edge = edge->next) {
      if (edge->other->GetType() == b2_staticBody) Sweep(*edge->other).alpha0 = 0.0f;
    }
  }
}

void PhysicsWorld::Park(Rigidbody2D& rb) {
  // A body out of the simulation has no contacts and no force (forces only reach bodies in
  // play, and each step clears them), and the flags Box2D keeps for the walks are set afresh
  // by the first walk of every step: nothing of it is read until it is back.
  b2Body& body = *rb.body_;
  b2Body* previous = Previous(body);
  b2Body* next = Next(body);
  (previous ? Next(*previous) : Head(*world_)) = next;
  if (next) Previous(*next) = previous;
  // Unlinked, so that Box2D's own removal of the body, should it go while parked, leaves the
  // list alone.
  Previous(body) = nullptr;
  Next(body) = nullptr;
  rb.parked_ = true;
  ++parkedBodies_;
}

void PhysicsWorld::Unpark(std::vector<Rigidbody2D*>& bodies) {
  if (bodies.empty()) return;
  // Newest first, as the list runs: one walk down the list puts them all back.
  std::sort(bodies.begin(), bodies.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
    return a->bodySerial_ > b->bodySerial_;
  });
  // Whether a body of the list was made before the rigidbody's, so that the list has it further
  // on. Bodies without a Rigidbody2D (the shapes' own static bodies, the ground) say no: where a
  // parked body goes among those makes no difference to any step, since Box2D only clears their
  // flags (a static body seeds no island and is never moved by one).
  auto madeBefore = [](b2Body& body, const Rigidbody2D& rb) {
    const auto* other = reinterpret_cast<const Rigidbody2D*>(body.GetUserData().pointer);
    return other && other->bodySerial_ < rb.bodySerial_;
  };
  b2Body* previous = nullptr;
  b2Body* at = Head(*world_);
  for (Rigidbody2D* rb : bodies) {
    while (at && !madeBefore(*at, *rb)) {
      previous = at;
      at = Next(*at);
    }
    b2Body& body = *rb->body_;
    Previous(body) = previous;
    Next(body) = at;
    (previous ? Next(*previous) : Head(*world_)) = &body;
    if (at) Previous(*at) = &body;
    previous = &body;
    rb->parked_ = false;
    --parkedBodies_;
  }
  bodies.clear();
}

void PhysicsWorld::UnparkAll() {
  unparking_.clear();
  for (Rigidbody2D* rb : bodies_) {
    if (rb->parked_) unparking_.push_back(rb);
  }
  Unpark(unparking_);
}

void PhysicsWorld::NoteSlotEnabled(uint32_t index, bool enabled) {
  // Each change moves the rest of the list; past a few, one walk over the slots costs less.
  constexpr uint32_t kChangesKeptInPlace = 8;
  if (enabledSlotsStale_) return;
  if (++slotChangesSinceStep_ > kChangesKeptInPlace) {
    enabledSlotsStale_ = true;
    return;
  }
  const auto at = std::lower_bound(enabledSlots_.begin(), enabledSlots_.end(), index);
  if (enabled) {
    enabledSlots_.insert(at, index);
  } else if (at != enabledSlots_.end() && *at == index) {
    enabledSlots_.erase(at);
  }
}

void PhysicsWorld::UpdateEnabledSlots() {
  slotChangesSinceStep_ = 0;
  if (!enabledSlotsStale_) return;
  enabledSlotsStale_ = false;
  enabledSlots_.clear();
  for (size_t i = 0; i < bodySlots_.size(); ++i) {
    if (bodySlots_[i].enabled) enabledSlots_.push_back(static_cast<uint32_t>(i));
  }
}

void PhysicsWorld::Prefetch(const BodySlot& slot) {
  // Only for a body that was awake, the most likely to be written again: the step itself has
  // just gone over every Box2D body, whose flags are read for all, but not over transforms and
  // components.
  auto lines = [](const void* from, size_t bytes) {
    const char* start = static_cast<const char*>(from);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(start + at);
    __builtin_prefetch(start + bytes - 1);
  };
  if (!slot.wasAwake) return;
  lines(slot.transform, sizeof(Transform));
  const Rigidbody2D& rb = *slot.rigidbody;
  lines(&rb.body_, static_cast<size_t>(reinterpret_cast<const char*>(&rb.chain_ + 1) -
                                       reinterpret_cast<const char*>(&rb.body_)));
}

void PhysicsWorld::ReportSweptTriggers(Rigidbody2D& rb) {
  if (!rb.sweepFrom_) return;
  const b2Vec2 from = ToB2(*rb.sweepFrom_);
  rb.sweepFrom_.reset();
  b2Body* body = rb.body_;
  if (!body) return;
  // Box2D only sees the shapes where the step leaves them, so a trigger passed through within
  // one step is found by casting each of the body's shapes from its old position to the new one.
  const b2Transform end = body->GetTransform();
  const b2Transform start(from, end.q);
  const b2Vec2 translation = end.p - from;
  if (translation.LengthSquared() == 0.0f) return;

  // Into the world's own list, kept from step to step so that a sweep allocates nothing.
  struct Candidates final : b2QueryCallback {
    explicit Candidates(std::vector<b2Fixture*>& into) : found(into) {}
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  };
  for (b2Fixture* moving = body->GetFixtureList(); moving; moving = moving->GetNext()) {
    Collider2D* mover = ColliderOf(moving);
    if (!mover) continue;
    const b2Shape* shape = moving->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB before;
      b2AABB after;
      shape->ComputeAABB(&before, start, child);
      shape->ComputeAABB(&after, end, child);
      b2AABB swept;
      swept.Combine(before, after);
      sweepCandidates_.clear();
      Candidates candidates(sweepCandidates_);
      world_->QueryAABB(&candidates, swept);
      b2ShapeCastInput cast;
      cast.proxyB.Set(shape, child);
      cast.transformB = start;
      cast.translationB = translation;
      for (b2Fixture* other : candidates.found) {
        Collider2D* met = ColliderOf(other);
        // Box2D's own rule: a pair with no dynamic body never touches.
        const b2Body* otherBody = other->GetBody();
        if (!met || otherBody == body ||
            (body->GetType() != b2_dynamicBody && otherBody->GetType() != b2_dynamicBody)) {
          continue;
        }
        if (!other->IsSensor() && !moving->IsSensor()) continue;
        if (!listener_->ShouldCollide(moving, other)) continue;
        const b2Shape* otherShape = other->GetShape();
        for (int32 otherChild = 0; otherChild < otherShape->GetChildCount(); ++otherChild) {
          cast.proxyA.Set(otherShape, otherChild);
          cast.transformA = other->GetBody()->GetTransform();
          // Ending inside the trigger is Box2D's to report, as for any move.
          if (b2TestOverlap(otherShape, otherChild, shape, child, cast.transformA, end)) break;
          b2ShapeCastOutput hit;
          if (b2ShapeCast(&hit, &cast)) {
            contacts_.OnSwept(*mover, *met);
            break;
          }
        }
      }
    }
  }
}

void PhysicsWorld::EndFrame() {
  ProcessReattach();
}

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody2D* rb : bodies_) rb->SyncPose();
  FollowColliders();
}

void PhysicsWorld::FollowColliders() {
  // Most colliders registered belong to rooms switched off and to templates: the flags beside
  // the list pass over them without a call.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (colliderInSimulation_[i]) colliders_[i]->BeforeStep();
  }
}

void PhysicsWorld::FollowMovedColliders() {
  movedColliders_.clear();
  for (uint32_t slot : followers_.noted()) {
    for (Collider2D* c = follows_[slot].colliders; c; c = c->nextFollower_) {
      movedColliders_.push_back(c);
    }
  }
  // In registry order, as the walk over all colliders meets them; a slot handed on since it
  // was noted may have been noted twice.
  std::sort(movedColliders_.begin(), movedColliders_.end(),
            [](const Collider2D* a, const Collider2D* b) {
              return a->registryIndex_ < b->registryIndex_;
            });
  movedColliders_.erase(std::unique(movedColliders_.begin(), movedColliders_.end()),
                        movedColliders_.end());
  for (Collider2D* c : movedColliders_) c->BeforeStep();
}

PhysicsWorld::FollowSlot& PhysicsWorld::SlotOf(Transform& t) {
  if (t.poseFollowers() == &followers_) return follows_[t.poseFollowerSlot()];
  const uint32_t slot = TakeSlot(follows_, freeFollows_);
  follows_[slot].transform = &t;
  t.SetPoseFollowers(&followers_, slot);
  return follows_[slot];
}

void PhysicsWorld::ReleaseIfUnused(Transform& t) {
  if (t.poseFollowers() != &followers_) return;
  const uint32_t slot = t.poseFollowerSlot();
  FollowSlot& follow = follows_[slot];
  if (follow.bodies || follow.colliders) return;
  follow.transform = nullptr;
  t.SetPoseFollowers(nullptr, 0);
  freeFollows_.push_back(slot);
}

template <class T>
void PhysicsWorld::Follow(T& follower, T* FollowSlot::*list) {
  if (follower.following_) return;
  FollowSlot& follow = SlotOf(*follower.transform());
  follower.nextFollower_ = follow.*list;
  follow.*list = &follower;
  follower.following_ = true;
}

template <class T>
void PhysicsWorld::Unfollow(T& follower, T* FollowSlot::*list) {
  if (!follower.following_) return;
  follower.following_ = false;
  Transform& t = *follower.transform();
  T** link = &(follows_[t.poseFollowerSlot()].*list);
  while (*link != &follower) link = &(*link)->nextFollower_;
  *link = follower.nextFollower_;
  follower.nextFollower_ = nullptr;
  ReleaseIfUnused(t);
}

void PhysicsWorld::Follow(Rigidbody2D& rb) {
  Follow(rb, &FollowSlot::bodies);
}
void PhysicsWorld::Unfollow(Rigidbody2D& rb) {
  Unfollow(rb, &FollowSlot::bodies);
}
void PhysicsWorld::Follow(Collider2D& c) {
  Follow(c, &FollowSlot::colliders);
}
void PhysicsWorld::Unfollow(Collider2D& c) {
  Unfollow(c, &FollowSlot::colliders);
}

void PhysicsWorld::SetBodyEnabled(const Rigidbody2D& rb, bool enabled) {
  const size_t index = rb.registryIndex_;
  if (index < bodies_.size() && bodies_[index] == &rb && bodySlots_[index].enabled != enabled) {
    bodySlots_[index].enabled = enabled;
    NoteSlotEnabled(static_cast<uint32_t>(index), enabled);
    NoteListChange(*bodies_[index]);
  }
}

void PhysicsWorld::SetBodySimulated(const Rigidbody2D& rb, bool simulated) {
  const size_t index = rb.registryIndex_;
  if (index < bodies_.size() && bodies_[index] == &rb) bodySlots_[index].simulated = simulated;
}

bool PhysicsWorld::MustSwitch(const BodySlot& slot) {
  // As Rigidbody2D::SyncEnabled decides.
  return slot.body && slot.enabled != (slot.simulated && slot.owner->activeInHierarchy());
}

void PhysicsWorld::SetInSimulation(const Collider2D& c, bool in) {
  const size_t index = c.registryIndex_;
  if (index < colliders_.size() && colliders_[index] == &c) colliderInSimulation_[index] = in;
}

Vector2 PhysicsWorld::gravity() const {
  return ToVector2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
  if (!physics_detail::IsFinite(gravity)) {
    LogWarning("Physics2D gravity must be finite; ignored.");
    return;
  }
  world_->SetGravity(ToB2(gravity));
  // Resting bodies would otherwise keep sleeping under the new pull, the parked ones too.
  auto wake = [](b2Body& b) {
    if (b.GetType() == b2_dynamicBody && b.IsSleepingAllowed()) b.SetAwake(true);
  };
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) wake(*b);
  for (Rigidbody2D* rb : bodies_) {
    if (rb->parked_) wake(*rb->body_);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto set = [&](int from, int to) {
    uint32_t bit = 1u << to;
    uint32_t& mask = layerMasks_[static_cast<size_t>(from)];
    mask = ignore ? (mask & ~bit) : (mask | bit);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return !LayersCollide(layerA, layerB);
}

int PhysicsWorld::GetLayerCollisionMask(int layer) const {
  if (!ValidLayer(layer)) return 0;
  return static_cast<int>(layerMasks_[static_cast<size_t>(layer)]);
}

void PhysicsWorld::SetLayerCollisionMask(int layer, int mask) {
  if (!ValidLayer(layer)) return;
  for (int other = 0; other < kLayerCount; ++other) {
    bool collide = (static_cast<uint32_t>(mask) >> other) & 1u;
    uint32_t bitOther = 1u << other;
    uint32_t bitLayer = 1u << layer;
    uint32_t& mine = layerMasks_[static_cast<size_t>(layer)];
    uint32_t& theirs = layerMasks_[static_cast<size_t>(other)];
    mine = collide ? (mine | bitOther) : (mine & ~bitOther);
    theirs = collide ? (theirs | bitLayer) : (theirs & ~bitLayer);
  }
  RefilterAll();
}

uint64_t PhysicsWorld::PairKey(const Collider2D& a, const Collider2D& b) {
  uint32_t lo = std::min(a.id_, b.id_);
  uint32_t hi = std::max(a.id_, b.id_);
  return (static_cast<uint64_t>(lo) << 32) | hi;
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  if (&a == &b || a.id_ == 0 || b.id_ == 0) return;
  uint64_t key = PairKey(a, b);
  bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
  if (!changed) return;
  int delta = ignore ? 1 : -1;
  a.ignoreCount_ += delta;
  b.ignoreCount_ += delta;
  for (b2Fixture* f : a.fixtures_) f->Refilter();
  for (b2Fixture* f : b.fixtures_) f->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  if (a.ignoreCount_ == 0 || b.ignoreCount_ == 0) return false;
  return ignoredPairs_.count(PairKey(a, b)) > 0;
}

void PhysicsWorld::ForgetIgnores(Collider2D& c) {
  if (c.ignoreCount_ == 0) return;
  // Partners keep a count that is now one too high: that only costs them a lookup.
  std::erase_if(ignoredPairs_, [id = c.id_](uint64_t key) {
    return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
  });
  c.ignoreCount_ = 0;
}

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

const std::string& PhysicsWorld::LayerName(int layer) const {
  static const std::string kNone;
  if (layer < 0 || layer >= kLayerCount) return kNone;
  return layerNames_[static_cast<size_t>(layer)];
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer)) return;
  layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

int PhysicsWorld::LayerFromName(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layerNames_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

void PhysicsWorld::WakeBodiesIn(Vector2 min, Vector2 max) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      b2Body* body = f->GetBody();
      if (body->GetType() != b2_staticBody) {
        body->SetAwake(true);
        woke = true;
      }
      return true;
    }
    bool woke = false;
  } waker;
  b2AABB box;
  box.lowerBound = ToB2(min);
  box.upperBound = ToB2(max);
  if (!MayReachAMover(box)) {
#ifndef NDEBUG
    // movers_ must hold every body the search can find: one left out would stay asleep under
    // a shape switched on over it. Debug builds (the sanitizer suite) search anyway to check.
    world_->QueryAABB(&waker, box);
    assert(!waker.woke && "a body in the simulation is missing from PhysicsWorld::movers_");
#endif
    return;
  }
  world_->QueryAABB(&waker, box);
}

void PhysicsWorld::UpdateMover(Rigidbody2D* rb) {
  const bool mover = rb->body_ && rb->body_->IsEnabled() && rb->body_->GetType() != b2_staticBody;
  const bool listed = rb->moverIndex_ != Rigidbody2D::kNotAMover;
  if (mover == listed) return;
  if (mover) {
    rb->moverIndex_ = movers_.size();
    movers_.push_back(rb);
    return;
  }
  Rigidbody2D* last = movers_.back();
  movers_[rb->moverIndex_] = last;
  last->moverIndex_ = rb->moverIndex_;
  movers_.pop_back();
  rb->moverIndex_ = Rigidbody2D::kNotAMover;
}

bool PhysicsWorld::MayReachAMover(const b2AABB& box) const {
  // Beyond this many bodies the search through the world's tree is the cheaper test (chosen:
  // one search costs about as much as looking at that many bodies' shapes).
  constexpr size_t kMaxMoversLookedAt = 32;
  if (movers_.size() > kMaxMoversLookedAt) return true;
  // The search tests each shape's box as the broad phase keeps it (grown by a margin and by
  // the way the body moves), so that is the box looked at here.
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  for (const Rigidbody2D* rb : movers_) {
    for (const b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        if (b2TestOverlap(broadPhase.GetFatAABB(physics_detail::ProxyOf(*f, child).proxyId), box)) {
          return true;
        }
      }
    }
  }
  return false;
}

void PhysicsWorld::OnJointGone(b2Joint* joint) {
  if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->JointGone();
}

void PhysicsWorld::OnFixtureGone(b2Fixture* fixture) {
  // Colliders take their shapes off before a body goes; this only keeps a stray one honest.
  if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

// Registries are unordered sets in practice: removal swaps the last entry into the hole, which
// keeps the order a pure function of what was added and removed, so runs repeat exactly.
template <class T>
void PhysicsWorld::AddTo(std::vector<T*>& list, T* item) {
  item->registryIndex_ = list.size();
  list.push_back(item);
}

template <class T>
void PhysicsWorld::RemoveFrom(std::vector<T*>& list, T* item) {
  size_t index = item->registryIndex_;
  if (index >= list.size() || list[index] != item) return;
  list[index] = list.back();
  list[index]->registryIndex_ = index;
  list.pop_back();
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
  AddTo(bodies_, rb);
  bodySlots_.push_back({rb->body_, rb->transform(), rb, true, rb->body_ && rb->bodyEnabled_,
                        rb->simulated_, rb->gameObject()});
  if (bodySlots_.back().enabled)
    NoteSlotEnabled(static_cast<uint32_t>(bodySlots_.size() - 1), true);
  // Made switched off (below an object switched off): parked at the next step.
  if (rb->body_ && !rb->bodyEnabled_) NoteListChange(*rb);
  // Its first step looks at it whatever else happened.
  QueueForStep(rb);
}
void PhysicsWorld::AddBodyOwner(const GameObject& go) {
  ++bodyOwners_[&go];
}

void PhysicsWorld::Unregister(Rigidbody2D* rb) {
  if (auto owner = bodyOwners_.find(rb->gameObject()); owner != bodyOwners_.end()) {
    if (--owner->second == 0) bodyOwners_.erase(owner);
  }
  const size_t index = rb->registryIndex_;
  if (index < bodies_.size() && bodies_[index] == rb) {
    // The last slot takes the place of the one going, in the list of enabled ones too.
    const auto last = static_cast<uint32_t>(bodySlots_.size() - 1);
    if (bodySlots_[index].enabled) NoteSlotEnabled(static_cast<uint32_t>(index), false);
    if (bodySlots_.back().enabled && index != last) {
      NoteSlotEnabled(last, false);
      NoteSlotEnabled(static_cast<uint32_t>(index), true);
    }
    bodySlots_[index] = bodySlots_.back();
    bodySlots_.pop_back();
  }
  RemoveFrom(bodies_, rb);
  if (rb->listChangeNoted_) {
    std::erase(listChanges_, rb);
    rb->listChangeNoted_ = false;
  }
  // Its Box2D body is gone: a parked one left the list alone.
  if (rb->parked_) {
    rb->parked_ = false;
    --parkedBodies_;
  }
  if (rb->queued_) {
    std::erase(queued_, rb);
    rb->queued_ = false;
  }
}
void PhysicsWorld::QueueForStep(Rigidbody2D* rb) {
  if (rb->queued_) return;
  rb->queued_ = true;
  queued_.push_back(rb);
}
void PhysicsWorld::Register(Collider2D* c) {
  c->id_ = nextColliderId_++;
  AddTo(colliders_, c);
  colliderInSimulation_.push_back(c->inSimulation());
}
void PhysicsWorld::Unregister(Collider2D* c) {
  const size_t index = c->registryIndex_;
  if (index < colliders_.size() && colliders_[index] == c) {
    colliderInSimulation_[index] = colliderInSimulation_.back();
    colliderInSimulation_.pop_back();
  }
  RemoveFrom(colliders_, c);
}
void PhysicsWorld::Register(Joint2D* j) {
  AddTo(joints_, j);
}
void PhysicsWorld::Unregister(Joint2D* j) {
  RemoveFrom(joints_, j);
}

void PhysicsWorld::QueueReattach(Collider2D* c) {
  reattach_.emplace_back(c);
}

void PhysicsWorld::ProcessReattach() {
  if (reattach_.empty()) return;
  std::vector<Ref<Collider2D>> pending;
  pending.swap(reattach_);
  for (const Ref<Collider2D>& r : pending) {
    Collider2D* c = r.get();
    if (c && !c->IsDestroying() && c->isActiveAndEnabled()) c->Attach();
  }
}

}  // namespace engine
