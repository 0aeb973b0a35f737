/*
 * Rewrites the overlay text on every fixed update from the joystick names the input system
 * reports, so a controller plugged in or removed shows up without any event.
 */
#include "game/devtools/ControllerNameDebugger.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/ScreenText.h"

namespace game {

void ControllerNameDebugger::FixedUpdate() {
  if (!textComponent) return;
  const std::vector<std::string> names = engine::Input::GetJoystickNames();
  std::string text = "Controllers connected (" + std::to_string(names.size()) + ")";
  if (!names.empty()) {
    text += ":";
    for (const std::string& name : names) text += "\n" + name;
  }
  textComponent->SetText(text);
}

}  // namespace game
