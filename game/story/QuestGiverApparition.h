#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// The lady's ghost, who appears in rooms of the dungeon.
class QuestGiverApparition : public engine::Behaviour {
  ENGINE_COMPONENT(QuestGiverApparition)

 public:
  engine::Ref<Hero> hero;
  // Set once her last line is spoken; she then floats away.
  bool hasBeenTalkedTo = false;
  engine::Ref<engine::AudioSource> fadeSound;

  void Init(Hero* newHero);
};

}  // namespace game
