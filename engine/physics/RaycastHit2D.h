#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// What a ray, line or circle cast hit. A default hit (no collider) reads false. Pointers are for
// the caller's immediate use; keep a Ref if the collider is needed in a later frame.
struct RaycastHit2D {
  // Where the cast touched the collider's surface.
  Vector2 point;
  // The surface normal there, pointing back towards the caster.
  Vector2 normal;
  // Where the cast shape's centre was at the hit (the point itself for rays).
  Vector2 centroid;
  // How far the cast travelled, and that distance as a fraction of the cast's length.
  float distance = 0.0f;
  float fraction = 0.0f;

  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
