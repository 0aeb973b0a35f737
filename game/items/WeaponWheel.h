#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/items/WeaponWheelMode.h"

namespace game {

// The radial weapon selector.
class WeaponWheel : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheel)

 public:
  // The wheel was opened by a press still held down.
  bool hasPressedDownToOpen = false;
  // The closing phase: the wheel is still drawn but no longer takes input.
  bool hiding = false;
  WeaponWheelMode mode = WeaponWheelMode::Normal;

  // Open and not closing.
  bool IsActive() const { return gameObject()->activeSelf() && !hiding; }
};

}  // namespace game
