#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The hero's rocket launcher.
class RocketLauncher : public engine::Behaviour {
  ENGINE_COMPONENT(RocketLauncher)

 public:
  // Rocket texts in the combat log.
  static constexpr const char* fontColor = "#c5c0a2";
};

}  // namespace game
