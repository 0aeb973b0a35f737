#include "game/items/BaseballGrenade.h"

#include "engine/physics/Physics2D.h"

namespace game {

engine::Vector3 BaseballGrenade::GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                                    float seconds) {
  if (seconds <= 0.0f) return engine::Vector3::zero();
  const float gravity = engine::Physics2D::gravity().magnitude();
  return {(target.x - origin.x) / seconds, (target.y - origin.y) / seconds + gravity * seconds,
          0.0f};
}

}  // namespace game
