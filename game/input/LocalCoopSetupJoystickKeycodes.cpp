/*
 * Fills a player's gamepad record with button names in a fixed order, and maps an index in that
 * order to a stored-preference suffix.
 */
#include "game/input/LocalCoopSetupJoystickKeycodes.h"

#include <array>

namespace game {
namespace {

struct ButtonRow {
  const char* playStation;
  const char* other;
  const char* suffix;
};

// Row order matters: a row's position is the button's place in a newly set up record and also the
// index PreferenceSuffix takes. Index 8, for example, is Cross or A, with _PS3Controller_Cross.
constexpr std::array<ButtonRow, LocalCoopSetupJoystickKeycodes::kButtonCount> kButtons{{
    {"D-Pad Up", "D-Pad Up", "_PS3Controller_Up"},
    {"D-Pad Down", "D-Pad Down", "_PS3Controller_Down"},
    {"D-Pad Left", "D-Pad Left", "_PS3Controller_Left"},
    {"D-Pad Right", "D-Pad Right", "_PS3Controller_Right"},
    {"Select", "Back", "_PS3Controller_Select"},
    {"Start", "Start", "_PS3Controller_Start"},
    {"Triangle", "Y", "_PS3Controller_Triangle"},
    {"Circle", "B", "_PS3Controller_Circle"},
    {"Cross", "A", "_PS3Controller_Cross"},
    {"Square", "X", "_PS3Controller_Square"},
    {"L1", "Left Bumper", "_PS3Controller_L1"},
    {"L2", "Left Trigger", "_PS3Controller_L2"},
    {"L3", "Left Stick", "_PS3Controller_L3"},
    {"R1", "Right Bumper", "_PS3Controller_R1"},
    {"R2", "Right Trigger", "_PS3Controller_R2"},
    {"R3", "Right Stick", "_PS3Controller_R3"},
}};

}  // namespace

// The lists are appended to and not cleared, so this expects a new record: a second call would
// leave 32 buttons.
void LocalCoopSetupJoystickKeycodes::Setup(LocalCoopSetupInputType newInputType) {
  inputType = newInputType;
  const bool playStation = inputType == LocalCoopSetupInputType::PlayStation;
  for (const ButtonRow& row : kButtons) AddButton(playStation ? row.playStation : row.other);
  // For a gamepad type buttonsFinal and axisNames stay as they were, so they are not yet parallel
  // to buttons.
  if (inputType != LocalCoopSetupInputType::Keyboard) return;
  for (const ControllerSetupButton& button : buttons) {
    buttonsFinal.push_back(ControllerSetupButton{{}, button.displayName, engine::KeyCode::None});
    axisNames.emplace_back();
  }
}

void LocalCoopSetupJoystickKeycodes::AddButton(std::string displayName) {
  buttons.push_back(ControllerSetupButton{{}, std::move(displayName), engine::KeyCode::None});
}

const char* LocalCoopSetupJoystickKeycodes::PreferenceSuffix(int index) {
  if (index < 0 || index >= kButtonCount) return "";
  return kButtons[static_cast<size_t>(index)].suffix;
}

}  // namespace game
