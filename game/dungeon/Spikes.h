#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A spike trap on a wall face that borders floor.
class Spikes : public engine::Behaviour {
  ENGINE_COMPONENT(Spikes)

 public:
  int damage = 0;
  // Set on traps on a wall's left or right face.
  bool facingWest = false;
  bool facingEast = false;
};

}  // namespace game
