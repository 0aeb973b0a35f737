#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "game/input/ControllerSetupButton.h"
#include "game/input/LocalCoopSetupInputType.h"

namespace game {

// One co-op player's gamepad record. The set-up scene, the kept "NewGameInfo" record and the
// game scene's record share the same instances.
class LocalCoopSetupJoystickKeycodes {
 public:
  // The sixteen buttons a record names, in list order.
  static constexpr int kButtonCount = 16;

  // The player's pad; none for a keyboard player.
  engine::Ref<engine::InputDevice> inputDevice;
  LocalCoopSetupInputType inputType = LocalCoopSetupInputType::Keyboard;
  std::vector<ControllerSetupButton> buttons;
  // Parallel to buttons: the bound key codes (None until something binds them).
  std::vector<ControllerSetupButton> buttonsFinal;
  std::vector<std::string> axisNames;

  // Names the sixteen buttons for the type; a keyboard record is complete at once.
  void Setup(LocalCoopSetupInputType newInputType);
  void AddButton(std::string displayName);

  // The stored-preference suffix of button i ("_PS3Controller_Up" ...).
  static const char* PreferenceSuffix(int index);
};

}  // namespace game
