#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// An acid trap on a wall face that borders floor.
class PoisonTrap : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonTrap)

 public:
  int damage = 0;
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
