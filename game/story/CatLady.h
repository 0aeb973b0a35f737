#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The cat lady of the town.
class CatLady : public engine::Behaviour {
  ENGINE_COMPONENT(CatLady)

 public:
  // Fills her conversation before a talk.
  void PrepConvo();
};

}  // namespace game
