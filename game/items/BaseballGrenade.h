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

  // The launch velocity of a thrown thing from origin toward target in `seconds`: across at
  // the distance over the time, and up at the height to climb over the time plus gravity
  // times the time, so that it arcs high over what it is thrown to.
  static engine::Vector3 GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                            float seconds);
};

}  // namespace game
