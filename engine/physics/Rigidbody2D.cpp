/*
 * Ties a Box2D body to a transform and to settings that are kept in fields, so they can be set
 * before the body exists. CreateBody builds the body from those fields; later the setters write
 * the field and pass the value on to Box2D. Continuous forces and move targets wait in pending
 * fields until BeforeStep applies them, and RestoreVelocity puts back the velocity a move
 * replaced. A transform change is found through the pose chain or the poseDirty_ flag, and
 * SyncPose then teleports the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_detail::IsFinite;
using physics_detail::ToB2;
using physics_detail::ToVector2;

// The lightest body we accept (chosen): lighter ones make the solver jitter against heavy ones.
constexpr float kMinMass = 0.0001f;

b2BodyType ToB2Type(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

const char* BodyTypeName(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return "Dynamic";
    case RigidbodyType2D::Kinematic:
      return "Kinematic";
    case RigidbodyType2D::Static:
      return "Static";
  }
  return "Dynamic";
}

// The z part of the 3D cross product, positive when b points counter-clockwise from a: (1, 0) and
// (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

// Copies the settings only. The body, the collider list, the velocities and any pending forces or
// move targets stay with the original; the copy gets a body of its own in OnAttached.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      mass_(other.mass_),
      useAutoMass_(other.useAutoMass_),
      inertia_(other.inertia_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      gravityScale_(other.gravityScale_),
      freezeRotation_(other.freezeRotation_),
      sleepMode_(other.sleepMode_),
      collisionDetection_(other.collisionDetection_),
      material_(other.material_) {}

Rigidbody2D::~Rigidbody2D() {
  if (!physics_) return;
  // The colliders stay: their shapes leave with the body and they find a new one (a parent's
  // body, or a static one of their own) once the frame's destruction is over.
  std::vector<Collider2D*> attached;
  // Emptied before the walk, so a DetachCollider call made during it cannot change the list being
  // walked.
  attached.swap(colliders_);
  for (Collider2D* c : attached) c->LoseBody();
  b2Body* body = body_;
  // UpdateMover runs with body_ already null; the local pointer keeps the body for DestroyBody,
  // which also frees its fixtures.
  body_ = nullptr;
  physics_->UpdateMover(this);
  physics_->box2d().DestroyBody(body);
  physics_->Unfollow(*this);
  physics_->Unregister(this);
}

void Rigidbody2D::OnAttached() {
  if (physics_) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  physics_ = &engine->physics();
  // Before the body exists, so that the world's list of owners always holds every object
  // with a live body.
  physics_->AddBodyOwner(*gameObject());
  CreateBody();
  physics_->Register(this);
  // Colliders below that were static, or on a body further up, belong to this body now. Below
  // an object switched off none is in the simulation (a hidden copy of gibs, say, made whole),
  // nor below a fresh copy, whose colliders join only once they are enabled.
  if (!gameObject()->activeInHierarchy()) return;
#ifdef NDEBUG
  // With NDEBUG the walk is skipped for a copy. Without it the walk runs, and the assert checks
  // the reason for skipping: no collider of the copy is in the simulation yet.
  if (engine->world().attachingCopy()) return;
#endif
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) {
    assert(!engine->world().attachingCopy() || !c->inSimulation());
    // Only a collider whose search now ends at another body is moved; the rest keep their shapes.
    if (c->inSimulation() && c->FindBody() != c->rigidbody_) {
      c->Detach(true);
      c->Attach();
    }
  }
}

void Rigidbody2D::CreateBody() {
  Pose2D pose = PoseChain::WorldPose(*transform());
  b2BodyDef def;
  def.type = ToB2Type(bodyType_);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  // A velocity given before the body existed was kept in the field and takes effect here.
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  // SyncEnabled switches it on once the object is known to be active.
  def.enabled = false;
  // Leads from a b2Body back to this object.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  bodySerial_ = physics_->bodiesMade_++;
  body_ = physics_->box2d().CreateBody(&def);
  bodyEnabled_ = false;
  chain_.Capture(transform(), nullptr);
  // A move of the transform or of any parent is noted there, so the step looks at this body
  // only when one happened.
  physics_->Follow(*this);
  syncedAngle_ = pose.angle;
  // These two need body_ set, and SyncEnabled compares against the bodyEnabled_ value reset above.
  ApplyMass();
  SyncEnabled();
}

// Forgets the physics world without calling into it: neither the b2Body nor the colliders are
// told. With physics_ null the destructor returns at once, and the settings stay.
void Rigidbody2D::Orphan() {
  physics_ = nullptr;
  queued_ = false;
  parked_ = false;
  listChangeNoted_ = false;
  following_ = false;
  nextFollower_ = nullptr;
  moverIndex_ = kNotAMover;
  body_ = nullptr;
  colliders_.clear();
  chain_.Clear();
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the shapes each time. Otherwise GetMassData would return what the last call
  // set, and the scaling below would build on it.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  float centerSq = b2Dot(data.center, data.center);
  // Box2D keeps inertia about the body origin; ours is about the centre of mass.
  float inertia = data.I - data.mass * centerSq;
  if (!useAutoMass_) {
    inertia = data.mass > 0.0f ? inertia * (mass_ / data.mass) : 0.0f;
    data.mass = mass_;
  }
  // An inertia set by hand wins over both the automatic and the scaled one.
  if (inertia_) inertia = *inertia_;
  data.I = inertia + data.mass * centerSq;
  body_->SetMassData(&data);
}

void Rigidbody2D::AttachCollider(Collider2D* c) {
  // Only the list changes here. Box2D recomputes the mass itself when a fixture with density is
  // added, so ApplyMass has to run after that for mass_ to hold.
  colliders_.push_back(c);
}

void Rigidbody2D::DetachCollider(Collider2D* c) {
  std::erase(colliders_, c);
}

// The body takes part only while it is simulated and its object is active. bodyEnabled_ remembers
// the last answer, so repeated calls cost nothing.
void Rigidbody2D::SyncEnabled() {
  if (!body_) return;
  bool want = simulated_ && gameObject()->activeInHierarchy();
  if (want == bodyEnabled_) return;
  bodyEnabled_ = want;
  physics_->SetBodyEnabled(*this, want);
  // The transform may have moved while the body was out.
  if (want) TeleportToTransform();
  // Comes after the teleport, because Box2D places the broad-phase proxies at the pose the body
  // has when it is enabled.
  body_->SetEnabled(want);
  physics_->UpdateMover(this);
}

// Makes the body follow the transform at once, keeping its velocity. Capturing the chain again and
// clearing poseDirty_ stop the next SyncPose from doing the same work twice.
void Rigidbody2D::TeleportToTransform() {
  Pose2D pose = PoseChain::WorldPose(*transform());
  body_->SetTransform(ToB2(pose.position), pose.angle);
  chain_.Capture(transform(), nullptr);
  syncedAngle_ = pose.angle;
  poseDirty_ = false;
  if (body_->GetType() != b2_staticBody) {
    body_->SetAwake(true);
  } else if (body_->IsEnabled()) {
    // A static body is never awake, so the bodies resting against it are woken instead; asleep,
    // they would not notice that it moved.
    for (Collider2D* c : colliders_) c->WakeNeighbours();
  }
}

void Rigidbody2D::SyncPose() {
  // The chain compares positions and rotations only, so poseDirty_ covers the rest, such as a
  // parent's scale. A disabled body is skipped because SyncEnabled teleports it when it comes
  // back.
  if (body_ && bodyEnabled_ && (poseDirty_ || chain_.Changed())) TeleportToTransform();
}

void Rigidbody2D::QueueForStep() {
  if (physics_) physics_->QueueForStep(this);
}

void Rigidbody2D::BeforeStep(float dt, bool moved, bool activated) {
  if (!body_) return;
  if (activated) SyncEnabled();
  // The common case of a body nobody touched since the last step: at most its transform moved.
  if (!poseDirty_ && !moveTarget_ && !moveAngleTarget_ && pendingTorque_ == 0.0f &&
      pendingForce_.x == 0.0f && pendingForce_.y == 0.0f) {
    if (moved) SyncPose();
    return;
  }
  Vector2 force = pendingForce_;
  float torque = pendingTorque_;
  // Taken and cleared before the check of bodyEnabled_, so a push or move asked of a body outside
  // the simulation is dropped and does not fire when it returns.
  pendingForce_ = {};
  pendingTorque_ = 0.0f;
  std::optional<Vector2> target = moveTarget_;
  std::optional<float> angleTarget = moveAngleTarget_;
  moveTarget_.reset();
  moveAngleTarget_.reset();
  if (!bodyEnabled_) return;
  // Must come before the targets are handled, since their velocities are measured from the body's
  // pose.
  SyncPose();

  bool dynamic = body_->GetType() == b2_dynamicBody;
  if (dynamic && (force.x != 0.0f || force.y != 0.0f)) body_->ApplyForceToCenter(ToB2(force), true);
  if (dynamic && torque != 0.0f) body_->ApplyTorque(torque, true);

  if (!target && !angleTarget) return;
  if (target) sweepFrom_ = ToVector2(body_->GetPosition());
  // Both velocities are saved even if only one target is set, because RestoreVelocity writes both
  // back.
  savedVelocity_ = ToVector2(body_->GetLinearVelocity());
  savedAngularVelocity_ = body_->GetAngularVelocity();
  restoreVelocity_ = true;
  // The velocity that lands the body on the target after one step. Box2D integrates
  // v' = (v + dt * (g * scale + F / m)) / (1 + dt * damping), then x' = x + dt * v'.
  if (target) {
    // Distance over time is enough for a kinematic body, which gravity, forces and damping do not
    // touch.
    b2Vec2 v = (1.0f / dt) * (ToB2(*target) - body_->GetPosition());
    if (dynamic) {
      b2Vec2 accel = body_->GetGravityScale() * physics_->box2d().GetGravity() +
                     (1.0f / body_->GetMass()) * ToB2(force);
      // The formula above solved for v, so that the solver's own changes cancel out. To move 1
      // unit in 0.02 s takes 50; with damping 1 this sets 1.02 * 50 = 51, and the solver divides
      // it back to 50. Under a gravity of -10, y gets +0.2, which the step takes away again.
      v = (1.0f + dt * body_->GetLinearDamping()) * v - dt * accel;
    }
    body_->SetLinearVelocity(v);
  }
  if (angleTarget) {
    // The difference is not wrapped: from 350 degrees to a target of 10 the body turns back by
    // 340.
    float w = (*angleTarget * Mathf::Deg2Rad - body_->GetAngle()) / dt;
    if (dynamic) {
      // With zero inertia the torque term drops out instead of dividing by zero.
      float invI = body_->GetInertia() > 0.0f ? 1.0f / body_->GetInertia() : 0.0f;
      w = (1.0f + dt * body_->GetAngularDamping()) * w - dt * torque * invI;
    }
    body_->SetAngularVelocity(w);
  }
  // Box2D does not wake a body for a zero velocity, so it is done here.
  body_->SetAwake(true);
}

// Ends a move begun in BeforeStep: the body gets back the velocity it had before, not the one that
// carried it to the target. The flag makes this happen once per move.
void Rigidbody2D::RestoreVelocity() {
  if (!restoreVelocity_ || !body_ || !bodyEnabled_) return;
  restoreVelocity_ = false;
  body_->SetLinearVelocity(ToB2(savedVelocity_));
  body_->SetAngularVelocity(savedAngularVelocity_);
}

void Rigidbody2D::OnTransformParentChanged() {
  // Capture the new chain now: the old parent may be destroyed before the next step.
  chain_.Capture(transform(), nullptr);
  // The chain was captured a moment ago and so reports no change; this flag is what makes SyncPose
  // teleport.
  poseDirty_ = true;
  QueueForStep();
}

void Rigidbody2D::OnScaleChanged() {
  // A parent's scale moves this object's world position.
  poseDirty_ = true;
  QueueForStep();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2Type(type));
  physics_->UpdateMover(this);
  // Box2D resets the mass when the type changes. For a type other than dynamic this does nothing.
  ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  // Passing false always gives a dynamic body, even if it was static before.
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (physics_) physics_->SetBodySimulated(*this, simulated);
  SyncEnabled();
}

Vector2 Rigidbody2D::velocity() const {
  // The body holds the live value; velocity_ is only the last one set and serves while there is no
  // body.
  return body_ ? ToVector2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!IsFinite(velocity)) {
    LogWarning("Rigidbody2D on " + name() + ": velocity must be finite; ignored.");
    return;
  }
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians per second, this class in degrees.
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) {
    LogWarning("Rigidbody2D on " + name() + ": angular velocity must be finite; ignored.");
    return;
  }
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::mass() const {
  // Box2D reports no mass for kinematic and static bodies, so they answer with the setting.
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  if (!std::isfinite(mass)) {
    LogWarning("Rigidbody2D on " + name() + ": mass must be finite; ignored.");
    return;
  }
  // Zero and negative values are raised as well: SetMass(0) stores 0.0001. Under auto mass the
  // value is stored but not used until that is switched off.
  if (mass < kMinMass) {
    LogWarning("Rigidbody2D on " + name() + ": mass " + std::to_string(mass) +
               " is too small; clamped to " + std::to_string(kMinMass) + ".");
    mass = kMinMass;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
  useAutoMass_ = useAutoMass;
  ApplyMass();
}

float Rigidbody2D::inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return inertia_.value_or(0.0f);
  b2MassData data;
  body_->GetMassData(&data);
  // Moves the inertia from the body origin to the centre of mass, as ApplyMass does.
  return data.I - data.mass * b2Dot(data.center, data.center);
}

void Rigidbody2D::SetInertia(float inertia) {
  if (!std::isfinite(inertia) || inertia < 0.0f) {
    LogWarning("Rigidbody2D on " + name() + ": inertia must be finite and not negative; ignored.");
    return;
  }
  // Zero counts as a set value too, since ApplyMass asks whether the optional is filled and not
  // whether it is positive.
  inertia_ = inertia;
  ApplyMass();
}

Vector2 Rigidbody2D::centerOfMass() const {
  return body_ ? ToVector2(body_->GetLocalCenter()) : Vector2();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? ToVector2(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::SetDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0.0f) {
    LogWarning("Rigidbody2D on " + name() + ": drag must be finite and not negative; ignored.");
    return;
  }
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
  if (!std::isfinite(angularDrag) || angularDrag < 0.0f) {
    LogWarning("Rigidbody2D on " + name() +
               ": angular drag must be finite and not negative; ignored.");
    return;
  }
  angularDrag_ = angularDrag;
  if (body_) body_->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) {
    LogWarning("Rigidbody2D on " + name() + ": gravity scale must be finite; ignored.");
    return;
  }
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // A sleeping body is not integrated, so without this it would hang where it is under the new
    // gravity.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  // Box2D recomputes the mass when rotation is frozen or freed; put ours back.
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  // StartAsleep matters only in CreateBody; set later, it merely allows sleep.
  if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
  material_ = material;
  for (Collider2D* c : colliders_) c->ApplyMaterial();
}

void Rigidbody2D::Sleep() {
  // Box2D zeroes the velocity of a body put to sleep, so WakeUp does not resume the old motion.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
  // Without a body, tells how it would start.
  if (!body_) return sleepMode_ == RigidbodySleepMode2D::StartAsleep;
  return !body_->IsAwake();
}

Vector2 Rigidbody2D::position() const {
  // The body's own position: a transform moved since the last sync does not show here until
  // SyncPose has run.
  if (body_) return ToVector2(body_->GetPosition());
  return Vector2(transform()->position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
  if (!IsFinite(position)) {
    LogWarning("Rigidbody2D on " + name() + ": position must be finite; ignored.");
    return;
  }
  Transform* t = transform();
  // The transform is written first because the teleport reads the pose from it. Its z is kept.
  t->SetPosition({position.x, position.y, t->position().z});
  if (body_) TeleportToTransform();
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  return PoseChain::Angle2D(transform()->rotation()) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) {
    LogWarning("Rigidbody2D on " + name() + ": rotation must be finite; ignored.");
    return;
  }
  Transform* t = transform();
  float current = PoseChain::Angle2D(t->rotation()) * Mathf::Rad2Deg;
  // Turns about the world z axis by the missing angle only, so a tilt out of the plane survives.
  // From 30 to 90 degrees this is a turn of 60.
  t->SetRotation(Quaternion::AngleAxis(degrees - current, Vector3::forward()) * t->rotation());
  if (body_) {
    // This leaves an angle between -180 and 180 degrees, as it comes from atan2: 450 arrives as
    // 90, and the call below makes it 450 again.
    TeleportToTransform();
    // Keep the exact angle asked for rather than its round trip through the quaternion.
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    syncedAngle_ = degrees * Mathf::Deg2Rad;
  }
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (!IsFinite(position)) {
    LogWarning("Rigidbody2D on " + name() + ": MovePosition target must be finite; ignored.");
    return;
  }
  // A later call before the step replaces the target, whereas forces add up.
  moveTarget_ = position;
  QueueForStep();
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) {
    LogWarning("Rigidbody2D on " + name() + ": MoveRotation target must be finite; ignored.");
    return;
  }
  moveAngleTarget_ = degrees;
  QueueForStep();
}

// A continuous force is summed until BeforeStep applies it. An impulse changes the velocity at
// once and has no effect without a body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!IsFinite(force)) {
    LogWarning("Rigidbody2D on " + name() + ": force must be finite; ignored.");
    return;
  }
  if (mode == ForceMode2D::Force) {
    pendingForce_ += force;
    WakeForPush();
    QueueForStep();
  } else if (body_) {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  float a = rotation() * Mathf::Deg2Rad;
  float c = std::cos(a);
  float s = std::sin(a);
  // Turns the force from the body's axes to the world's: at 90 degrees (1, 0) becomes (0, 1).
  // AddForce does the finite check.
  AddForce({c * force.x - s * force.y, s * force.x + c * force.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!IsFinite(force) || !IsFinite(worldPoint)) {
    LogWarning("Rigidbody2D on " + name() + ": force and position must be finite; ignored.");
    return;
  }
  if (mode == ForceMode2D::Force) {
    pendingForce_ += force;
    // The lever arm is taken from the centre of mass as it is now, not at the step. A force of (0,
    // 10) applied 2 units to its right adds a torque of 2 * 10 = 20.
    pendingTorque_ += Cross(worldPoint - worldCenterOfMass(), force);
    WakeForPush();
    QueueForStep();
  } else if (body_) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque)) {
    LogWarning("Rigidbody2D on " + name() + ": torque must be finite; ignored.");
    return;
  }
  if (mode == ForceMode2D::Force) {
    pendingTorque_ += torque;
    WakeForPush();
    QueueForStep();
  } else if (body_) {
    body_->ApplyAngularImpulse(torque, true);
  }
}

void Rigidbody2D::WakeForPush() {
  // A push wakes the body now, as an impulse does, not only when the step applies it.
  if (body_ && body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  if (!body_) return velocity_;
  // Includes the part that comes from spin, which the fallback above leaves out.
  return ToVector2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

bool Rigidbody2D::IsTouching(const Collider2D* other) const {
  // False when no collider is attached.
  return std::any_of(colliders_.begin(), colliders_.end(),
                     [other](const Collider2D* c) { return c->IsTouching(other); });
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  return std::any_of(colliders_.begin(), colliders_.end(),
                     [layerMask](const Collider2D* c) { return c->IsTouchingLayers(layerMask); });
}

void Rigidbody2D::DumpFields(Fields& f) const {
  f.Add("bodyType", BodyTypeName(bodyType_));
  f.Add("simulated", simulated_);
  // Velocity, spin and mass go through the getters, so the dump shows the body's live values where
  // there is one.
  f.Add("velocity", velocity());
  f.Add("angularVelocity", angularVelocity());
  f.Add("mass", mass());
  f.Add("gravityScale", gravityScale_);
}

}  // namespace engine
