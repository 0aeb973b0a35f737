#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The touch movement zone of a hero playing on a touch screen.
class MobileMovementArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileMovementArea)
};

}  // namespace game
