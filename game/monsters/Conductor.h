#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hero;

// A conductor: calls lightning down on the hero.
class Conductor : public engine::Behaviour {
  ENGINE_COMPONENT(Conductor)

 public:
  // Lightning texts in the combat log.
  static constexpr const char* fontColor = "#7c97b1";

  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<engine::ParticleSystem> sparksHit;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
};

}  // namespace game
