#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Creature;

// The screen-space health bar over a monster or boss; an elite's bar is switched on when the
// elite is rolled.
class CreatureHealthBar : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureHealthBar)

 public:
  engine::Ref<Creature> creature;
  // World units.
  float worldWidth = 0.0f;
};

}  // namespace game
