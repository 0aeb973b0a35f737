#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace game {

// A developer switch of the gamepad layer: the stored "EnableXInput", read at the next start.
class DevHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DevHelper)

 public:
  // 1 becomes 0; anything else becomes 1.
  static void ToggleXInputPlayerPref();
  // Stores the value and saves the preferences.
  static void SetXInputPlayerPref(int32_t value);

  void Awake() override;
};

}  // namespace game
