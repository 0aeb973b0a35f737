#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CutsceneController;
class Hero;

// The sick cat in a room: looking at him starts the scene that sends the hero for a laxative.
class GoGetLaxativeFromTownCCTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(GoGetLaxativeFromTownCCTrigger)

 public:
  engine::Ref<CutsceneController> cutsceneController;

  // The scene starts with this hero in command, once.
  void Engage(Hero* hero);
};

}  // namespace game
