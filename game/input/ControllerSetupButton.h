#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace game {

// One named gamepad button and the key code bound to it.
class ControllerSetupButton {
 public:
  std::string displayName;
  int keyCode = engine::KeyCode::None;
};

}  // namespace game
