#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The in-world corner where a player sets up a gamepad by pressing its buttons in turn.
class ControllerSetup : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerSetup)

 public:
  // The hero being set up.
  engine::Ref<Hero> hero;

  void Begin(Hero* newHero);
};

}  // namespace game
