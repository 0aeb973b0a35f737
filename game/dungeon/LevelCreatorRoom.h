#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A room definition: the template a room is built from.
class LevelCreatorRoom : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreatorRoom)
};

}  // namespace game
