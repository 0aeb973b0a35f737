#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The button panel that calls the elevator.
class ElevatorButtonPanel : public engine::Behaviour {
  ENGINE_COMPONENT(ElevatorButtonPanel)

 public:
  // The hero who pushed the button last.
  engine::Ref<Hero> hero;

  void Activate(Hero* byHero);
};

}  // namespace game
