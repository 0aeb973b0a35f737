#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A fire mage: hurls flame balls at the hero.
class FireMage : public engine::Behaviour {
  ENGINE_COMPONENT(FireMage)

 public:
  // Flame-ball texts in the combat log.
  static constexpr const char* fontColor = "#f77e35";

  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
};

}  // namespace game
