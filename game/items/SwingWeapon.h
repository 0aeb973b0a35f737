#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: a swung weapon of the old design. Nothing in play calls it.
class SwingWeapon : public engine::Behaviour {
  ENGINE_COMPONENT(SwingWeapon)
};

}  // namespace game
