/*
 * Rebuilds a text report of the active input device on each update. OnEnable fills two lists of
 * controls to poll, and Describe walks them in order, so the lists also fix the order of the
 * lines.
 */
#include "game/devtools/GamepadDebugOverlay.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputManager.h"
#include "engine/render/ScreenText.h"

namespace game {

void GamepadDebugOverlay::OnEnable() {
  // One filled list is enough to keep both as they are. Without this check, enabling again would
  // append the analog controls a second time and print each reading twice.
  if (!digitalControls.empty() || !analogControls.empty()) return;
  using engine::InputControlType;
  digitalControls = {InputControlType::DPadUp, InputControlType::DPadDown,
                     InputControlType::DPadLeft, InputControlType::DPadRight};
  for (int i = 0; i < engine::kGenericControlCount; ++i) {
    digitalControls.push_back(engine::GenericButton(i));
    analogControls.push_back(engine::GenericAnalog(i));
  }
}

std::string GamepadDebugOverlay::Describe() const {
  const engine::InputDevice* device = engine::InputManager::ActiveDevice();
  std::string out = "Current device: " + (device ? device->name() : std::string());
  // With no device the label stands alone and no control is polled.
  if (!device) return out;
  for (engine::InputControlType type : digitalControls) {
    if (device->HasControl(type) && device->GetControl(type).IsPressed()) {
      out += "\nButton " + std::string(engine::InputControlTypeName(type)) + " is pressed.";
    }
  }
  for (engine::InputControlType type : analogControls) {
    // Analog controls are listed even at rest, unlike the buttons above.
    if (!device->HasControl(type)) continue;
    out += "\nAnalog " + std::string(engine::InputControlTypeName(type)) +
           " raw value: " + std::to_string(device->GetControl(type).RawValue());
  }
  return out;
}

void GamepadDebugOverlay::Update() {
  if (text) text->SetText(Describe());
}

}  // namespace game
