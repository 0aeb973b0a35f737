#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQuery.h"

struct b2AABB;
class b2Body;
struct b2BodyDef;
class b2Fixture;
class b2Joint;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Joint2D;
class Rigidbody2D;

// The engine's 2D physics: owns the Box2D world and runs one Box2D step inside each fixed step.
// Around the step it moves bodies whose transforms were moved by code (a teleport), applies the
// forces gathered since the last step, and afterwards writes the poses of moving bodies back to
// their transforms and hands out the contact callbacks. The layer collision matrix is our own
// contact filter over 32 layers. Game code talks to Physics2D and the components, not to this.
class PhysicsWorld final : public EngineModule {
 public:
  // Box2D's recommended solver iterations, also what game designers tune against (chosen):
  // enough for stacks of loot and gibs to settle without jitter at a 0.02 s step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr int kLayerCount = 32;

  // Components reach the world through Engine::Current(), like the facades do.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;
  void EndFrame() override;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  // The layer collision matrix: symmetric, everything collides until told otherwise. Changes
  // take effect at the next step, also for pairs already touching.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  int GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, int mask);
  bool LayersCollide(int layerA, int layerB) const {
    return (layerMasks_[static_cast<size_t>(layerA)] >> layerB) & 1u;
  }

  // Per-pair exceptions, kept until either collider is destroyed.
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  bool queriesStartInColliders() const { return queriesStartInColliders_; }
  void SetQueriesStartInColliders(bool start) { queriesStartInColliders_ = start; }

  // Layer names for LayerMask; the game fills in its own table.
  const std::string& LayerName(int layer) const;
  void SetLayerName(int layer, std::string name);
  int LayerFromName(std::string_view name) const;

  // Moves bodies to transforms moved by code now instead of at the next step, for queries that
  // must see such a move in the same frame.
  void SyncTransforms();

  PhysicsQuery& queries() { return queries_; }
  ContactTracker& contacts() { return contacts_; }
  long long stepCount() const { return stepCount_; }

  // Engine-internal: the Box2D world and a fixed body at the origin for joints to the world.
  b2World& box2d() { return *world_; }
  // The static body of a collider with no Rigidbody2D above it, and its end. Such a body is
  // kept out of Box2D's list of bodies: a static body is only ever passed over by the walks of
  // a step, and a deep room holds thousands (each wall and seam has its own).
  b2Body* CreateLooseStaticBody(const b2BodyDef& def);
  void DestroyLooseStaticBody(b2Body* body);
  // Every Box2D body in the simulation: those of Box2D's list, in its order, then the loose
  // static bodies. For the checks that set the engine's world against a plain Box2D one.
  std::vector<b2Body*> BodiesInPlay() const;
  b2Body* groundBody() { return ground_; }
  // Wakes sleeping bodies that touch the box, so a shape appearing or moving onto them is felt.
  void WakeBodiesIn(Vector2 min, Vector2 max);

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class Rigidbody2D;
  class Listener;

  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);
  // The objects that carry a Rigidbody2D of this world, counted from its attachment to its
  // destruction: a superset of those with a live body, which is all Collider2D::FindBody needs.
  void AddBodyOwner(const GameObject& go);
  bool MayOwnBody(const GameObject& go) const { return bodyOwners_.count(&go) > 0; }
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Joint2D* j);
  void Unregister(Joint2D* j);
  // A body with something for the next step to do although no transform moved: a force, a
  // MovePosition, a pose to follow. Bodies without are not looked at before the step.
  void QueueForStep(Rigidbody2D* rb);
  // Keeps the body in movers_ exactly while it is in the simulation and not static.
  void UpdateMover(Rigidbody2D* rb);
  // False when no shape of a body in movers_ reaches into the box: a wake-up there would
  // find nothing to wake.
  bool MayReachAMover(const b2AABB& box) const;
  // A collider whose body went away is re-attached once the frame's destruction is over.
  // Kept up by the body and the collider as they enter and leave the simulation.
  void SetBodyEnabled(const Rigidbody2D& rb, bool enabled);
  void SetBodySimulated(const Rigidbody2D& rb, bool simulated);
  void SetInSimulation(const Collider2D& c, bool in);
  // Moves the colliders in the simulation whose transforms were moved by code, in registry order.
  void FollowColliders();
  // The same for the colliders whose transforms were written since the last step: the others
  // cannot have moved.
  void FollowMovedColliders();
  // A body follows its own transform for as long as it has a Box2D body; a collider follows its
  // own while it keeps a chain of transforms (static, or below its body's object).
  void Follow(Rigidbody2D& rb);
  void Unfollow(Rigidbody2D& rb);
  void Follow(Collider2D& c);
  void Unfollow(Collider2D& c);
  struct FollowSlot;
  template <class T>
  void Follow(T& follower, T* FollowSlot::*list);
  template <class T>
  void Unfollow(T& follower, T* FollowSlot::*list);
  FollowSlot& SlotOf(Transform& t);
  void ReleaseIfUnused(Transform& t);
  void QueueReattach(Collider2D* c);
  void ProcessReattach();
  void RefilterAll();
  // The triggers a body moved by MovePosition crossed during the step.
  void ReportSweptTriggers(Rigidbody2D& rb);
  void ForgetIgnores(Collider2D& c);
  static uint64_t PairKey(const Collider2D& a, const Collider2D& b);
  void OnJointGone(b2Joint* joint);
  void OnFixtureGone(b2Fixture* fixture);
  template <class T>
  static void AddTo(std::vector<T*>& list, T* item);
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T* item);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  ContactTracker contacts_;
  PhysicsQuery queries_;

  std::vector<Rigidbody2D*> bodies_;
  // Beside each entry of bodies_, what the write-back after a step reads first, packed so that
  // a room of sleeping bodies is passed over without touching the components.
  struct BodySlot {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // Awake at the end of the last step (a new body counts as awake).
    bool wasAwake = true;
    // The Box2D body exists and is enabled (Rigidbody2D::bodyEnabled_).
    bool enabled = false;
    // Rigidbody2D::simulated_, and the object whose activeInHierarchy the body follows: what
    // tells, once objects were switched on or off, whether the body has to be switched too.
    bool simulated = true;
    const GameObject* owner = nullptr;
  };
  std::vector<BodySlot> bodySlots_;
  // The indices of the enabled slots, in registry order: what the write-back after a step
  // walks. Deep in a run most bodies belong to rooms switched off. A body or two joining,
  // leaving or switched between two steps is put in or taken out; a room switched as a whole
  // has the list made again once, before the write-back.
  std::vector<uint32_t> enabledSlots_;
  uint32_t slotChangesSinceStep_ = 0;
  bool enabledSlotsStale_ = false;
  // Keeps enabledSlots_ as slot `index` is switched on or off.
  void NoteSlotEnabled(uint32_t index, bool enabled);
  void UpdateEnabledSlots();
  // Asks for what the write-back will read of the slot's body (kPrefetchAhead).
  static void Prefetch(const BodySlot& slot);
  // Whether the body's Box2D body is to be switched on or off to match its object.
  static bool MustSwitch(const BodySlot& slot);
  // Box2D walks its whole list of bodies several times a step (to clear flags, to seed
  // islands, to move the broad phase, to start the time-of-impact pass, to clear forces), and
  // deep in a run most of them belong to rooms switched off, which it only passes over. So a
  // body switched off is taken out of the list before the next step (parked) and put back in
  // its place once switched on: the walks meet the bodies in play in the order they always
  // would. The bodies whose Box2D body was switched since the last step, in no order.
  std::vector<Rigidbody2D*> listChanges_;
  // Reused by every tidying: the parked bodies going back.
  std::vector<Rigidbody2D*> unparking_;
  uint32_t parkedBodies_ = 0;
  // Bodies made by CreateLooseStaticBody and not yet destroyed.
  uint32_t looseStatics_ = 0;
  // After a step: the time-of-impact pass moves a static body's sweep to the time it reached,
  // which Box2D sets back at the start of the next pass by its walk of the list. For the loose
  // ones, it is set back here, through the contacts of the bodies awake.
  void RewindLooseStatics();
  // Rigidbody2D::bodySerial_ of the next body made.
  uint64_t bodiesMade_ = 0;
  void NoteListChange(Rigidbody2D& rb);
  // Before each step: parks the bodies switched off and puts back those switched on.
  void TidyBodyList();
  void Park(Rigidbody2D& rb);
  // Puts the parked bodies back, each where Box2D's list has it.
  void Unpark(std::vector<Rigidbody2D*>& bodies);
  void UnparkAll();
  // The bodies queued for the next step, in no particular order until the step sorts them.
  std::vector<Rigidbody2D*> queued_;
  std::vector<Collider2D*> colliders_;
  // Beside each entry of colliders_: whether it is in the simulation (has shapes in Box2D).
  std::vector<uint8_t> colliderInSimulation_;
  // The bodies in the simulation that are not static, in no particular order: all that a
  // wake-up can reach. A room is switched on with only the party among them, so most of its
  // shapes need not search the world for bodies to wake.
  std::vector<Rigidbody2D*> movers_;
  // A slot for every transform that a body or collider follows: what to look at when its
  // pose changes (followers_ notes the slot).
  struct FollowSlot {
    Transform* transform = nullptr;
    // Linked through Rigidbody2D::nextFollower_ and Collider2D::nextFollower_: mostly one body
    // or one collider.
    Rigidbody2D* bodies = nullptr;
    Collider2D* colliders = nullptr;
  };
  std::vector<FollowSlot> follows_;
  std::vector<uint32_t> freeFollows_;
  PoseFollowers followers_;
  // The colliders FollowMovedColliders visits, reused by every step.
  std::vector<Collider2D*> movedColliders_;
  std::vector<Joint2D*> joints_;
  std::vector<Ref<Collider2D>> reattach_;
  // What a MovePosition sweep may have crossed, reused by every sweep.
  std::vector<b2Fixture*> sweepCandidates_;

  std::array<uint32_t, kLayerCount> layerMasks_;
  std::array<std::string, kLayerCount> layerNames_;
  std::unordered_set<uint64_t> ignoredPairs_;
  std::unordered_map<const GameObject*, uint32_t> bodyOwners_;
  bool queriesHitTriggers_ = true;
  bool queriesStartInColliders_ = true;
  uint32_t nextColliderId_ = 1;
  long long stepCount_ = 0;
  // Transform::poseChanges() and GameObject::activationChanges() as of the last step.
  uint64_t poseChangesSeen_ = ~uint64_t{0};
  uint64_t activationChangesSeen_ = ~uint64_t{0};
  bool stepping_ = false;
};

}  // namespace engine
