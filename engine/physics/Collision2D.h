#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class ContactTracker;
class GameObject;
class Rigidbody2D;
class Transform;

// A collision as one side sees it, handed to OnCollisionEnter2D/Stay2D/Exit2D. `collider` is the
// other side's collider and `otherCollider` the receiver's own. Valid during the callback only:
// copy out the numbers you need. Exit carries no contact points. The points are worked out when
// first asked for, so a room full of resting crates costs nothing for the callbacks nobody reads.
class Collision2D {
 public:
  Collision2D() = default;

  Collider2D* collider() const { return collider_; }
  Collider2D* otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  // Velocity of the other body relative to the receiver's; at the moment of impact for Enter.
  Vector2 relativeVelocity() const { return relativeVelocity_; }
  bool enabled() const { return true; }

  int contactCount() const { return static_cast<int>(contacts().size()); }
  // The first contact is the one the game reads for landing and hit direction.
  ContactPoint2D GetContact(int index) const;
  std::span<const ContactPoint2D> contacts() const;
  // Copies as many contacts as fit and answers how many were copied.
  int GetContacts(std::span<ContactPoint2D> out) const;

 private:
  friend class ContactTracker;

  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  Vector2 relativeVelocity_;
  // Where the points come from: a pair of the tracker, checked by its serial.
  const ContactTracker* source_ = nullptr;
  uint32_t pair_ = 0;
  uint32_t serial_ = 0;
  mutable bool resolved_ = false;
  mutable std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
