#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The radial weapon selector.
class WeaponWheel : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheel)

 public:
  // The wheel was opened by a press still held down.
  bool hasPressedDownToOpen = false;
};

}  // namespace game
