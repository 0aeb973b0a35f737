#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// One co-op player's column, where the player picks a colour.
class PlayerColumn : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumn)

 public:
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
};

}  // namespace game
