#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// An archer: shoots arrows at the hero from a distance.
class Archer : public engine::Behaviour {
  ENGINE_COMPONENT(Archer)

 public:
  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<engine::AudioSource> takingDamageAudioSource;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
  // Its arrows no longer keep the room's rockets alive once it is dead.
  void RemoveFromCurrentRoomHiddenArchersList();
};

}  // namespace game
