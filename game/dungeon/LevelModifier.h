#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// An old per-level tuning record; nothing places or reads it.
class LevelModifier : public engine::Behaviour {
  ENGINE_COMPONENT(LevelModifier)

 public:
  int levelNumber = 0;
  int heroStartingHealth = 0;
};

}  // namespace game
