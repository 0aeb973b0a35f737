#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The touch movement zone of a hero playing on a touch screen.
class MobileMovementArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileMovementArea)

 public:
  // Whether a finger in the zone holds the hero's walk left or right this frame.
  bool movingLeft = false;
  bool movingRight = false;
};

}  // namespace game
