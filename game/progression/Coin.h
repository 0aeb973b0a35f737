#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A coin pickup.
class Coin : public engine::Behaviour {
  ENGINE_COMPONENT(Coin)

 public:
  engine::Ref<Hero> hero;
  int value = 1;

  void Init(Hero* newHero, int newValue);
};

}  // namespace game
