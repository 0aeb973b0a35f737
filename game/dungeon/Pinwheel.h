#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// A spinning blade trap that runs along a free floor line of the room.
class Pinwheel : public engine::Behaviour {
  ENGINE_COMPONENT(Pinwheel)

 public:
  // The two ends of its line, in world units.
  engine::Vector3 positionA;
  engine::Vector3 positionB;
  int damage = 0;
};

}  // namespace game
