#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The lady's ghost, who appears in rooms of the dungeon.
class QuestGiverApparition : public engine::Behaviour {
  ENGINE_COMPONENT(QuestGiverApparition)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
