#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: the shield use of the old design. Nothing in play calls it.
class UseShield : public engine::Behaviour {
  ENGINE_COMPONENT(UseShield)
};

}  // namespace game
