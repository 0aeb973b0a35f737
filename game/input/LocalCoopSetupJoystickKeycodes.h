#pragma once

#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "game/input/LocalCoopSetupInputType.h"

namespace game {

// One co-op player's gamepad record. The set-up scene, the kept "NewGameInfo" record and the
// game scene's record share the same instances.
class LocalCoopSetupJoystickKeycodes {
 public:
  // The player's pad; none for a keyboard player.
  engine::Ref<engine::InputDevice> inputDevice;
  LocalCoopSetupInputType inputType = LocalCoopSetupInputType::Keyboard;
};

}  // namespace game
