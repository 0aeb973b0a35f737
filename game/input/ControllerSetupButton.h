#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// One named gamepad button and the key code bound to it; in the set-up corner also the
// button's picture on the pad diagram.
class ControllerSetupButton {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  std::string displayName;
  int keyCode = engine::KeyCode::None;
};

}  // namespace game
