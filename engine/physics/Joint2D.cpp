/*
 * Ties the life of a Box2D joint to a component. Attaching registers it with the physics world,
 * enabling calls Create, and Create works out anchors and bodies and lets the subclass's Build
 * make the joint. Changed settings go through Rebuild, and BeforeStep tries again while an active
 * component has no joint. Disabling or destroying the component removes the joint.
 */
#include "engine/physics/Joint2D.h"

#include <cmath>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace engine {

using physics_detail::IsFinite;
using physics_detail::ToB2;
using physics_detail::ToVector2;

// Only settings are copied. physics_ and joint_ are left out, so two components never own the same
// Box2D joint.
Joint2D::Joint2D(const Joint2D& other)
    : Behaviour(other),
      connected_(other.connected_),
      wantsConnectedBody_(other.wantsConnectedBody_),
      enableCollision_(other.enableCollision_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_) {}

// The joint goes first, while physics_ is still at hand. After Orphan, or if never attached, there
// is nothing to undo.
Joint2D::~Joint2D() {
  if (!physics_) return;
  DestroyJoint();
  physics_->Unregister(this);
}

void Joint2D::OnAttached() {
  if (physics_) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  physics_ = &engine->physics();
  physics_->Register(this);
}

// Forgets the joint without destroying it, so later DestroyJoint calls and the destructor do not
// reach into the physics world.
void Joint2D::Orphan() {
  physics_ = nullptr;
  joint_ = nullptr;
}

void Joint2D::OnEnable() {
  if (!GetComponent<Rigidbody2D>()) {
    WarnBadInput("needs a Rigidbody2D on the same object; it joins once one is added");
  }
  Create();
}

void Joint2D::OnDisable() {
  DestroyJoint();
}

// Picks up a joint that could not be made earlier, for instance because a body was not there yet.
void Joint2D::BeforeStep() {
  if (!joint_ && isActiveAndEnabled()) Create();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
  return gameObject() ? GetComponent<Rigidbody2D>() : nullptr;
}

// Returning early leaves joint_ null, which is what makes BeforeStep try again.
void Joint2D::Create() {
  if (!physics_ || joint_) return;
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own || !own->body_) return;
  Rigidbody2D* other = connected_.get();
  if (other && (!other->body_ || other->IsDestroying())) return;
  // A connected body that is gone leaves the joint loose rather than pinned to the world.
  if (!other && wantsConnectedBody_) return;
  if (other == own) {
    WarnBadInput("cannot connect a body to itself");
    return;
  }
  // Anchors come from the transforms; bodies moved by code this frame catch up first.
  own->SyncPose();
  if (other) other->SyncPose();

  Vector2 anchorB(transform()->TransformPoint(Vector3(anchor_)));
  Vector2 anchorA;
  // The connected anchor is local to the other body, or in world space without one. With the
  // anchor at (5, 2) and an unrotated, unscaled body at (3, 2) it becomes (2, 0); with no body,
  // (5, 2).
  if (autoConfigureConnectedAnchor_) {
    anchorA = anchorB;
    connectedAnchor_ =
        other ? Vector2(other->transform()->InverseTransformPoint(Vector3(anchorB))) : anchorB;
  } else {
    anchorA = other ? Vector2(other->transform()->TransformPoint(Vector3(connectedAnchor_)))
                    : connectedAnchor_;
  }
  // The connected body is A and this one is B, so the angle in the frame, B minus A, is this
  // body's relative to the other.
  b2Body* bodyA = other ? other->body_ : physics_->groundBody();
  b2Body* bodyB = own->body_;
  // Local anchors are asked of the bodies, not the transforms, because a Box2D body has position
  // and rotation but no scale.
  Frame frame{&physics_->box2d(),
              bodyA,
              bodyB,
              anchorA,
              anchorB,
              ToVector2(bodyA->GetLocalPoint(ToB2(anchorA))),
              ToVector2(bodyB->GetLocalPoint(ToB2(anchorB))),
              bodyB->GetAngle() - bodyA->GetAngle(),
              enableCollision_};
  joint_ = Build(frame);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

// physics_ is set whenever joint_ is, since Create needs it and Orphan clears both.
void Joint2D::DestroyJoint() {
  if (!joint_) return;
  physics_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

// An inactive component only loses its joint here; OnEnable makes the new one from the stored
// settings.
void Joint2D::Rebuild() {
  DestroyJoint();
  if (isActiveAndEnabled()) Create();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  // Remembers that a body was asked for, so one that dies later is told apart from null, which
  // means the world.
  wantsConnectedBody_ = body != nullptr;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
  if (enable == enableCollision_) return;
  enableCollision_ = enable;
  Rebuild();
}

void Joint2D::SetAnchor(Vector2 anchor) {
  if (!IsFinite(anchor)) {
    WarnBadInput("anchor must be finite; ignored");
    return;
  }
  anchor_ = anchor;
  Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
  if (!IsFinite(anchor)) {
    WarnBadInput("connected anchor must be finite; ignored");
    return;
  }
  connectedAnchor_ = anchor;
  // Setting it by hand means the game placed it.
  autoConfigureConnectedAnchor_ = false;
  Rebuild();
}

// Turning it off keeps the connected anchor that was last worked out.
void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  autoConfigureConnectedAnchor_ = autoConfigure;
  Rebuild();
}

Vector2 Joint2D::reactionForce() const {
  if (!joint_) return {};
  // Box2D divides its solver impulse by the step time: with a step of 0.02 s the factor is 50, and
  // an impulse of 0.2 reads as a force of 10.
  return ToVector2(joint_->GetReactionForce(1.0f / Time::fixedDeltaTime()));
}

float Joint2D::reactionTorque() const {
  if (!joint_) return 0.0f;
  return joint_->GetReactionTorque(1.0f / Time::fixedDeltaTime());
}

// Changes the caller's value when it is too small: -3 comes back as b2_linearSlop with true, while
// NaN or infinity gives false.
bool Joint2D::AcceptDistance(float& distance) const {
  if (!std::isfinite(distance)) {
    WarnBadInput("distance must be finite; ignored");
    return false;
  }
  if (distance < b2_linearSlop) {
    WarnBadInput("distance must be positive; clamped");
    distance = b2_linearSlop;
  }
  return true;
}

bool Joint2D::AcceptSpringValue(float value, const char* what) const {
  if (std::isfinite(value) && value >= 0.0f) return true;
  WarnBadInput((std::string(what) + " must be finite and not negative; ignored").c_str());
  return false;
}

float Joint2D::HeldDistance(const Frame& frame, bool autoConfigure, float distance) {
  if (!autoConfigure) return distance;
  // Anchors on the same spot would measure 0, so the length is kept at b2_linearSlop or more.
  return std::fmax(Vector2::Distance(frame.anchorA, frame.anchorB), b2_linearSlop);
}

void Joint2D::WarnBadInput(const char* what) const {
  std::string where = gameObject() ? gameObject()->name() : std::string("an unattached object");
  LogWarning(std::string(TypeName()) + " on " + where + ": " + what + ".");
}

}  // namespace engine
