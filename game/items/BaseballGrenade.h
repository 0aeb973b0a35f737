#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// The hero's thrown grenade.
class BaseballGrenade : public engine::Behaviour {
  ENGINE_COMPONENT(BaseballGrenade)

 public:
  // Grenade texts in the combat log.
  static constexpr const char* fontColor = "#9f998e";

  // The launch velocity that carries a body from origin to target in timeToTarget seconds
  // (above 0) under the world's gravity, for every jump and throw that must land on a point.
  // Only x and y are meant; z is 0.
  static engine::Vector3 GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                            float timeToTarget);
};

}  // namespace game
