#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: the element type of the template registry's old weapons
// list. Nothing in play calls it.
class Weapon : public engine::Behaviour {
  ENGINE_COMPONENT(Weapon)
};

}  // namespace game
