#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PoseChain.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: accumulates until the next fixed step and acts over that step (dv = F * dt / m).
// Impulse: changes the velocity at once (dv = I / m).
enum class ForceMode2D { Force, Impulse };

enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// Continuous keeps fast bodies from tunnelling through other moving bodies (walls are always
// handled continuously).
enum class CollisionDetectionMode2D { Discrete, Continuous };

// A body moved by the physics. Every collider on this object or below it (down to the next
// Rigidbody2D) belongs to this body. Angles are in degrees and angular velocities in degrees per
// second; torque is in newton-metres. With useAutoMass off (the default) the body weighs `mass`
// whatever its colliders' sizes, and their densities only shape the inertia.
// After each step the pose of a moving body is written to its transform; a transform moved by
// code moves the body before the next step (a teleport, also for a parent's move).
// Kinematic bodies touch and trigger with dynamic bodies only: two kinematic bodies, or a
// kinematic body and a static collider, never report contacts. No body moves more than 2 units in
// one step (100 units per second), Box2D's limit.
class Rigidbody2D final : public Component {
  ENGINE_COMPONENT(Rigidbody2D)

 public:
  Rigidbody2D() = default;
  // Copies the settings; the copy gets its own body, at rest.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  // Switching keeps the velocity; a Static body stops.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic);
  // Off: the body and its colliders leave the simulation (contacts end) until switched back on.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool useAutoMass);
  // Rotational inertia about the centre of mass; computed from the colliders unless set.
  float inertia() const;
  void SetInertia(float inertia);
  Vector2 centerOfMass() const;
  Vector2 worldCenterOfMass() const;

  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  // Negative values make the body fall upwards.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  // Used by attached colliders that have no material of their own.
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

  // A sleeping body costs nothing and gets no stay callbacks until something wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  // The body's pose. Setting it teleports the body and its transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves the body there during the next fixed step, sweeping through what lies between, so
  // contacts and triggers along the way are reported. The velocity is left as it was.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force given in the body's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  int attachedColliderCount() const { return static_cast<int>(colliders_.size()); }
  std::vector<Collider2D*> GetAttachedColliders() const { return colliders_; }
  // Whether any of this body's colliders touches the other collider (as of the last step).
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int layerMask = -1) const;

  void DumpFields(Fields& f) const override;

 protected:
  void OnAttached() override;
  void OnTransformParentChanged() override;
  void OnScaleChanged() override;

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class PhysicsWorld;

  bool live() const { return body_ != nullptr; }
  void CreateBody();
  void ApplySettings();
  // Recomputes mass and inertia after colliders changed.
  void ApplyMass();
  void AttachCollider(Collider2D* c);
  void DetachCollider(Collider2D* c);
  // Enables or disables the Box2D body to match `simulated` and the object's active state.
  void SyncEnabled();
  void TeleportToTransform();
  // Teleports only when the transform moved since the body last followed it.
  void SyncPose();
  void WakeForPush();
  // Has the next step look at this body (a force, a move or a pose change is waiting).
  void QueueForStep();
  // Around each step (PhysicsWorld). Without `moved`, no transform was written since the last
  // step and the pose needs no check; without `activated`, no object was switched on or off.
  void BeforeStep(float dt, bool moved, bool activated);
  // After a MovePosition step: the velocity the body had before it.
  void RestoreVelocity();
  // Writes the pose back to the transform; `wasAwake` is the body's state at the end of the
  // last step, updated. Returns whether the body is awake after the step, and sets
  // `movedChildren` when the transform written (`t`, this object's) has children.
  bool AfterStep(Transform& t, bool& wasAwake, bool& movedChildren);
  // The PhysicsWorld is going away first: forget every Box2D handle.
  void Orphan();

  // Settings (copied with the component).
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  // The mass a new body gets when nobody sets one.
  float mass_ = 1.0f;
  bool useAutoMass_ = false;
  std::optional<float> inertia_;
  float drag_ = 0.0f;
  // A touch of angular damping so thrown things stop spinning eventually (chosen).
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  std::optional<PhysicsMaterial2D> material_;

  // Velocity kept while there is no body (templates, before attachment).
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;

  // Live state. What the write-back after every step reads comes first, together: from body_
  // to the end of chain_ (PhysicsWorld fetches that ahead).
  b2Body* body_ = nullptr;
  // The angle the transform was last given, to tell a body's turn from the transform's.
  float syncedAngle_ = 0.0f;
  bool poseDirty_ = false;
  bool bodyEnabled_ = false;
  // The world position last written back (z as read from the transform) and the transform's
  // pose version just after: while the version holds, the same write would give the same pose.
  bool written_ = false;
  uint32_t writtenVersion_ = 0;
  Vector3 writtenPosition_;
  PoseChain chain_;
  PhysicsWorld* physics_ = nullptr;
  std::vector<Collider2D*> colliders_;
  Vector2 pendingForce_;
  float pendingTorque_ = 0.0f;
  std::optional<Vector2> moveTarget_;
  std::optional<float> moveAngleTarget_;
  Vector2 savedVelocity_;
  float savedAngularVelocity_ = 0.0f;
  bool restoreVelocity_ = false;
  // Where the body stood before a MovePosition step, for the sweep after it.
  std::optional<Vector2> sweepFrom_;
  // In the world's queue for the next step.
  bool queued_ = false;
  // Out of Box2D's list of bodies while switched off (PhysicsWorld::TidyBodyList), and noted
  // for the next tidying.
  bool parked_ = false;
  bool listChangeNoted_ = false;
  // The order in which the world made the Box2D bodies, which is the order of Box2D's list.
  uint64_t bodySerial_ = 0;
  // Among the followers of this object's transform (PhysicsWorld::Follow), linked to the next.
  bool following_ = false;
  Rigidbody2D* nextFollower_ = nullptr;
  size_t registryIndex_ = 0;
  // Place in the world's list of bodies a wake-up can reach, or none.
  static constexpr size_t kNotAMover = ~size_t{0};
  size_t moverIndex_ = kNotAMover;
};

}  // namespace engine
