#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

// Base of the 2D joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or
// to a fixed point in the world when there is none. `anchor` is in the object's local space,
// `connectedAnchor` in the connected body's local space (world space without one). With
// autoConfigureConnectedAnchor the connected anchor is placed where the anchor is at the moment
// the joint is made, so the bodies keep their relative pose. Disabling the joint removes it from
// the world until it is enabled again; so does losing either body.
class Joint2D : public Behaviour {
 public:
  Joint2D() = default;
  // Copies the settings; a connected body inside a copied tree points at its copy.
  Joint2D(const Joint2D& other);
  ~Joint2D() override;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Whether the two joined bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  // Placing the connected anchor by hand turns autoConfigureConnectedAnchor off.
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);

  // What the joint applied in the last step to hold the bodies together.
  Vector2 reactionForce() const;
  float reactionTorque() const;
  // Whether the joint is in the world right now.
  bool isJoined() const { return joint_ != nullptr; }

 protected:
  // Where the joint sits, for a subclass building its Box2D joint. Body A is the connected body
  // (or the world), body B this object's body; anchors in world space.
  // Anchored joints that join distant bodies don't place the connected anchor automatically.
  explicit Joint2D(bool autoConfigureConnectedAnchor)
      : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

  struct Frame {
    b2World* world;
    b2Body* bodyA;
    b2Body* bodyB;
    Vector2 anchorA;
    Vector2 anchorB;
    // The anchors in their own body's frame, and B's angle relative to A (radians).
    Vector2 localAnchorA;
    Vector2 localAnchorB;
    float referenceAngle;
    bool collideConnected;
  };
  virtual b2Joint* Build(const Frame& frame) = 0;

  // Checks shared by the joints' setters: they log bad input and answer false.
  // A distance must be finite; below a hair it is clamped.
  bool AcceptDistance(float& distance) const;
  // Frequencies and damping ratios must be finite and not negative.
  bool AcceptSpringValue(float value, const char* what) const;
  // The length a distance-keeping joint holds: the anchors' separation when auto-configured.
  static float HeldDistance(const Frame& frame, bool autoConfigure, float distance);
  // Takes the joint out and builds it again with the current settings.
  void Rebuild();
  b2Joint* joint() const { return joint_; }
  void WarnBadInput(const char* what) const;

  void OnEnable() final;
  void OnDisable() final;
  void OnAttached() final;

 private:
  friend class PhysicsWorld;

  void Create();
  void DestroyJoint();
  // Box2D removed the joint with one of its bodies.
  void JointGone() { joint_ = nullptr; }
  // Before each step: joins up again once both bodies exist.
  void BeforeStep();
  void Orphan();

  // Settings (copied with the component).
  Ref<Rigidbody2D> connected_;
  // Set once a connected body was given, so losing it doesn't silently pin us to the world.
  bool wantsConnectedBody_ = false;
  bool enableCollision_ = false;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;

  // Live state.
  PhysicsWorld* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  size_t registryIndex_ = 0;
};

}  // namespace engine
