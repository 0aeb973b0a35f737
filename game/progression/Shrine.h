#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A shrine that grants a timed boon once.
class Shrine : public engine::Behaviour {
  ENGINE_COMPONENT(Shrine)

 public:
  // Gives the shrine one of its stones at random and shows it.
  void InitWithRandomStone();
};

}  // namespace game
