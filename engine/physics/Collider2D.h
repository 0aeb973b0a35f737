#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PoseChain.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of every 2D collider. A collider belongs to the nearest Rigidbody2D on its own object or
// above it; with none it is static, with a fixed body of its own that follows its transform.
// Shapes are given in the object's local space and scaled with it; a change of scale, offset or
// size rebuilds them at once without ending the contacts they still have. Disabling the collider,
// deactivating or destroying its object ends its contacts at once with exit callbacks (its own
// object hears them only while it is still active and not being destroyed).
class Collider2D : public Behaviour {
 public:
  Collider2D() = default;
  // Copies the settings; the copy builds its own shapes when it is enabled.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  // Changing it ends the current contacts (exit callbacks) and starts over as the new kind.
  void SetIsTrigger(bool isTrigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // Only used for a body's mass when it has useAutoMass, and for its inertia.
  float density() const { return density_; }
  void SetDensity(float density);
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);
  // The material in use: this collider's, else its body's, else the default.
  PhysicsMaterial2D material() const;
  float friction() const { return material().friction; }
  float bounciness() const { return material().bounciness; }

  // Layers this collider never makes contact with, on top of the layer collision matrix (a
  // mask): a pick-up trigger that only heroes set off need not pair with every coin in its
  // pile. Queries still find it by its object's layer. Takes effect at the next step, also for
  // pairs already touching.
  int excludeLayers() const { return static_cast<int>(excludeLayers_); }
  void SetExcludeLayers(int layerMask);

  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shapes; empty while the collider is not in the simulation.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;
  // As of the last physics step.
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int layerMask = -1) const;
  // Number of Box2D shapes the collider is made of right now (a concave polygon is several).
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }

  void DumpFields(Fields& f) const override;

  // A collider hears nothing of its own contacts: the behaviours beside it do. Final, so that
  // the delivery can pass over a pair's own collider without calling it.
  void OnCollisionEnter2D(const Collision2D&) final {}
  void OnCollisionStay2D(const Collision2D&) final {}
  void OnCollisionExit2D(const Collision2D&) final {}
  void OnTriggerEnter2D(Collider2D&) final {}
  void OnTriggerStay2D(Collider2D&) final {}
  void OnTriggerExit2D(Collider2D&) final {}

 protected:
  // Receives a collider's geometry in its object's local space (before scale).
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void Circle(Vector2 center, float radius) = 0;
    // A simple polygon, either winding, convex or not.
    virtual void Polygon(std::span<const Vector2> points) = 0;
    virtual void Edge(Vector2 a, Vector2 b, float radius) = 0;
  };
  virtual void BuildShapes(ShapeSink& sink) const = 0;
  // Subclasses call this when their geometry changed.
  void RebuildShapes();
  // Logs a rejected or clamped value, naming the object.
  void WarnBadInput(const char* what) const;

  void OnEnable() final;
  void OnDisable() final;
  void OnAttached() final;
  void OnTransformParentChanged() final;
  void OnLayerChanged() final;
  void OnScaleChanged() final;

 private:
  friend class ContactTracker;
  friend class PhysicsQuery;
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  class FixtureBuilder;

  bool inSimulation() const { return body_ != nullptr; }
  // The nearest live Rigidbody2D on this object or above it.
  Rigidbody2D* FindBody() const;
  // Finds the body this collider belongs to and builds its shapes there.
  void Attach();
  // Takes the shapes out. With keepContacts the contacts end quietly and are expected back at
  // the next step (a rebuild); without, touching pairs get exit callbacks now.
  void Detach(bool keepContacts);
  void CreateFixtures();
  void DestroyFixtures();
  void ApplyMaterial();
  // Wakes what the shapes touch: the own body, or for a static one the bodies around it.
  void WakeNeighbours();
  // Called before each step (PhysicsWorld): follows transform moves.
  void BeforeStep();
  // The body went away under the collider (its Rigidbody2D was removed).
  void LoseBody();
  void Orphan();

  // Settings (copied with the component).
  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  std::optional<PhysicsMaterial2D> material_;
  uint32_t excludeLayers_ = 0;

  // Live state.
  PhysicsWorld* physics_ = nullptr;
  uint32_t id_ = 0;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;
  // Set when the collider is static and owns its body.
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  // For a static collider: its transform up to the root. For a collider below its body's object:
  // its transform up to that object. Empty when it sits on the body's own object.
  PoseChain chain_;
  // Among the followers of this object's transform (PhysicsWorld::Follow), linked to the next:
  // while chain_ has links.
  bool following_ = false;
  Collider2D* nextFollower_ = nullptr;
  int pairCount_ = 0;
  int ignoreCount_ = 0;
  // A shape that scale squashed to nothing is logged once in the collider's life: a turn that
  // flips the x scale through 0 squashes it for a few frames every time.
  bool warnedDegenerate_ = false;
  size_t registryIndex_ = 0;
};

}  // namespace engine
