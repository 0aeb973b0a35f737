#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputControlType.h"

namespace engine {
class ScreenText;
}

namespace game {

// A developer's overlay: what the active gamepad is pressing and its analog readings.
class GamepadDebugOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(GamepadDebugOverlay)

 public:
  engine::Ref<engine::ScreenText> text;
  std::vector<engine::InputControlType> digitalControls;
  std::vector<engine::InputControlType> analogControls;

  void OnEnable() override;
  void Update() override;
  // The overlay's text for the active device: its name, then its pressed buttons and readings.
  std::string Describe() const;
};

}  // namespace game
