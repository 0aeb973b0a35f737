#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The idle sway of a creature's shoulders.
class CreatureShoulders : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureShoulders)
};

}  // namespace game
