#pragma once

namespace engine {

// How a collider's surface behaves in contacts. Two touching surfaces mix their friction as the
// geometric mean and take the larger bounciness.
struct PhysicsMaterial2D {
  // A dry, slightly grippy surface with no bounce: what an unmarked wall or crate should feel like.
  float friction = 0.4f;
  // 0 keeps all energy out of the bounce, 1 bounces back at full speed.
  float bounciness = 0.0f;
};

}  // namespace engine
