#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point where two colliders touch, as seen from the receiving side: `otherCollider` is the
// receiver's own collider, `collider` the one it touched. The normal points away from the other
// collider into the receiver, so a body standing on the ground reads an upward normal.
// Pointers are valid during the callback that hands the point out.
struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  // Negative while the shapes overlap.
  float separation = 0.0f;
  // Impulses the solver applied at this point in the last step.
  float normalImpulse = 0.0f;
  float tangentImpulse = 0.0f;
  // Velocity of the other collider's body at the point, relative to the receiver's.
  Vector2 relativeVelocity;

  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
};

}  // namespace engine
