#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The death screen, shown once every hero has fallen.
class YouHaveDied : public engine::Behaviour {
  ENGINE_COMPONENT(YouHaveDied)

 public:
  // How many times the screen was brought up in this process.
  static int timesShown;
  static void Show();
};

}  // namespace game
