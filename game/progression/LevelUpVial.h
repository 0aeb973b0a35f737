#pragma once

#include "engine/core/Behaviour.h"
#include "game/progression/LevelUpVialState.h"
#include "game/progression/LevelUpVialType.h"

namespace game {

// A vial that levels a creature up while it drinks it.
class LevelUpVial : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpVial)

 public:
  LevelUpVialState state = LevelUpVialState::Idle;
  LevelUpVialType vialType = LevelUpVialType::MaxHealth;
};

}  // namespace game
