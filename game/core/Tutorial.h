#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The first-run tutorial: a sequence of steps the new player is walked through.
class Tutorial : public engine::Behaviour {
  ENGINE_COMPONENT(Tutorial)

 public:
  // The step the player is on.
  int position = 0;
  // The player has opened the inventory while the tutorial asked for it.
  bool inventoryHasBeenShown = false;

  // Starts the tutorial again from its first step.
  void BeginTutorial() { position = 0; }
};

}  // namespace game
