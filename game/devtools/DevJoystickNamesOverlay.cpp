/*
 * Rebuilds the text from a fresh joystick query on each update, provided there is a text to fill.
 */
#include "game/devtools/DevJoystickNamesOverlay.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/ScreenText.h"

namespace game {

void DevJoystickNamesOverlay::Update() {
  if (!thisGuiText) return;
  const std::vector<std::string> names = engine::Input::GetJoystickNames();
  std::string text = "Total joysticks: " + std::to_string(names.size()) + ".";
  // An empty name still counts and leaves a blank line.
  for (const std::string& name : names) text += "\n" + name;
  thisGuiText->SetText(text);
}

}  // namespace game
