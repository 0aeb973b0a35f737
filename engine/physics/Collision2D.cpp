/*
 * Serves a collision's points lazily: the point accessors all go through contacts(), which asks
 * the tracker at most once and then returns the cached list.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

// Null also when the other collider is static, with no Rigidbody2D on its object or above it.
Rigidbody2D* Collision2D::rigidbody() const {
  return collider_ ? collider_->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
  return otherCollider_ ? otherCollider_->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
  return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
  return collider_ ? collider_->transform() : nullptr;
}

std::span<const ContactPoint2D> Collision2D::contacts() const {
  if (!resolved_) {
    // Set before the call, so a pair that yields no points is not asked again.
    resolved_ = true;
    if (source_) source_->FillPoints(pair_, serial_, otherCollider_, contacts_);
  }
  return contacts_;
}

ContactPoint2D Collision2D::GetContact(int index) const {
  // With 2 contacts, -1 and 2 both log and return a default point.
  if (index < 0 || index >= contactCount()) {
    LogError("Collision2D contact index " + std::to_string(index) + " is out of range (" +
             std::to_string(contactCount()) + " contacts).");
    return {};
  }
  return contacts()[static_cast<size_t>(index)];
}

int Collision2D::GetContacts(std::span<ContactPoint2D> out) const {
  std::span<const ContactPoint2D> all = contacts();
  // With 3 contacts and room for 2, the first 2 are copied.
  size_t n = std::min(out.size(), all.size());
  std::copy_n(all.begin(), n, out.begin());
  return static_cast<int>(n);
}

}  // namespace engine
