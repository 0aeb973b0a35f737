#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A vial that levels a creature up while it drinks it.
class LevelUpVial : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpVial)
};

}  // namespace game
