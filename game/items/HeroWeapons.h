#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: the hero's weapons of the old design. Nothing in play calls
// it.
class HeroWeapons : public engine::Behaviour {
  ENGINE_COMPONENT(HeroWeapons)
};

}  // namespace game
