#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Hero;

// The sick cat in a room: looking at him starts the scene that sends the hero for a laxative.
class GoGetLaxativeFromTownCCTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(GoGetLaxativeFromTownCCTrigger)

 public:
  void Engage(Hero* hero);
};

}  // namespace game
