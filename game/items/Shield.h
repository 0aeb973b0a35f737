#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The shield a hero holds, raised while ShieldBlock is held.
class Shield : public engine::Behaviour {
  ENGINE_COMPONENT(Shield)

 public:
  static constexpr const char* fontColor = "#a18000";

  // The owner.
  engine::Ref<Hero> hero;

  // Makes this shield the hero's.
  void Equip(Hero* newHero);
};

}  // namespace game
