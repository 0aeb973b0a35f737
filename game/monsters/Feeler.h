#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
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
  // The tongue object, turned toward what it reaches for.
  engine::Ref<engine::GameObject> tongue;
  bool canSeeHero = false;
  // The heavier of the two gravity scales its body moves between.
  float gravityMax = 1.0f;

  // Turns the tongue toward a point.
  void MakeTongueLookAtPosition(engine::Vector2 position);

  void Init(Hero* newHero);
};

}  // namespace game
