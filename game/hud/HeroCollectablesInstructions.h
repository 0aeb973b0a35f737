#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The highlight behind the quest objective line.
class HeroCollectablesInstructions : public engine::Behaviour {
  ENGINE_COMPONENT(HeroCollectablesInstructions)

 public:
  engine::Ref<Hero> hero;
};

}  // namespace game
