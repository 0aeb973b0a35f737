#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

// A developer's overlay: how many joysticks the platform sees, and their names.
class DevJoystickNamesOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(DevJoystickNamesOverlay)

 public:
  engine::Ref<engine::ScreenText> thisGuiText;

  void Update() override;
};

}  // namespace game
