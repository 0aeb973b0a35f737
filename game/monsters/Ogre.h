#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// An ogre: throws acid bottles at the hero.
class Ogre : public engine::Behaviour {
  ENGINE_COMPONENT(Ogre)

 public:
  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
};

}  // namespace game
