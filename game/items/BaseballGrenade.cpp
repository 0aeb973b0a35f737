#include "game/items/BaseballGrenade.h"

#include <cmath>

#include "engine/physics/Physics2D.h"

namespace game {

namespace {

// Closer than this counts as straight above or below.
constexpr float kStraightUp = 0.00001f;

}  // namespace

engine::Vector3 BaseballGrenade::GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                                    float timeToTarget) {
  const float t = timeToTarget;
  const float dx = target.x - origin.x;
  const float dy = target.y - origin.y;
  // With no half on g t, this lands a body whose gravity scale is about 2 (every monster's).
  const float g = engine::Physics2D::gravity().magnitude();
  const float x = std::fabs(dx) <= kStraightUp ? 0.0f : dx / t;
  return {x, dy / t + g * t, 0.0f};
}

}  // namespace game
