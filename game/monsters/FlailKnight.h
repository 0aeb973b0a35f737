#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FlailKnightBallSpinner;
class Hero;

// A flail knight: swings a ball and chain.
class FlailKnight : public engine::Behaviour {
  ENGINE_COMPONENT(FlailKnight)

 public:
  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<FlailKnightBallSpinner> spinner;
  bool canSeeHero = false;
  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
};

}  // namespace game
