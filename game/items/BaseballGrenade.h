#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The hero's thrown grenade.
class BaseballGrenade : public engine::Behaviour {
  ENGINE_COMPONENT(BaseballGrenade)

 public:
  // Grenade texts in the combat log.
  static constexpr const char* fontColor = "#9f998e";
};

}  // namespace game
