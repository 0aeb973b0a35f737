#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks a wall that was meant to break; it has no behaviour.
class WeakWall : public engine::Behaviour {
  ENGINE_COMPONENT(WeakWall)
};

}  // namespace game
