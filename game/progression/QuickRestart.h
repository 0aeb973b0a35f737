#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Sits on the "QUICK_RESTART" marker that survives the scene reload into the next run.
class QuickRestart : public engine::Behaviour {
  ENGINE_COMPONENT(QuickRestart)

 public:
  // The kittens the basket removes when the next run's first room is revealed.
  int kittensToKill = 0;
};

}  // namespace game
