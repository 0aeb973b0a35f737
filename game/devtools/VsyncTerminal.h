#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The in-world terminal that switches vertical sync.
class VsyncTerminal : public engine::Behaviour {
  ENGINE_COMPONENT(VsyncTerminal)

 public:
  // Flips vertical sync and stores "EnableVsync" (1 on, 0 off).
  static void ToggleVsync();
};

}  // namespace game
