#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/monsters/FeelerState.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;
class Monster;

// A monster's tongue that holds and pulls heroes.
class Feeler : public engine::Behaviour {
  ENGINE_COMPONENT(Feeler)

 public:
  static constexpr const char* fontColor = "#6f0050";

  engine::Ref<Hero> hero;
  // Its baseDamage sets what a hero's struggle against the tongue costs.
  engine::Ref<Monster> monster;
  engine::Ref<engine::AudioSource> constrictSound;
  FeelerState state = FeelerState::Wandering;

  void Init(Hero* newHero);
};

}  // namespace game
