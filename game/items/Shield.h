#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/items/ShieldState.h"

namespace game {

class Hero;

// The shield a hero holds, raised while ShieldBlock is held.
class Shield : public engine::Behaviour {
  ENGINE_COMPONENT(Shield)

 public:
  static constexpr const char* fontColor = "#a18000";

  // The owner.
  engine::Ref<Hero> hero;
  // The kind's name, set on its template; the saved run finds the template again by it.
  std::string textID;
  ShieldState state = ShieldState::Lowered;

  // Makes this shield the hero's current one, and one the hero owns.
  void Equip(Hero* newHero);
  bool IsRaised() const { return state == ShieldState::Raised; }
  // Puts the shield down at once.
  void LowerShield(bool /*playSound*/) { state = ShieldState::Lowered; }
};

}  // namespace game
