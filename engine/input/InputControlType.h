#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The kinds of control a gamepad can have. The four stick directions are views of the stick's
// X and Y axes; AnyButton is every device's summary of its buttons.
enum class InputControlType {
  None,

  LeftStickUp,
  LeftStickDown,
  LeftStickLeft,
  LeftStickRight,
  LeftStickButton,
  RightStickUp,
  RightStickDown,
  RightStickLeft,
  RightStickRight,
  RightStickButton,

  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,

  LeftTrigger,
  RightTrigger,
  LeftBumper,
  RightBumper,

  Action1,
  Action2,
  Action3,
  Action4,

  // Command buttons: pads name their middle buttons differently.
  Back,
  Start,
  Select,
  Options,
  Pause,
  Menu,
  Share,
  View,

  LeftStickX,
  LeftStickY,
  RightStickX,
  RightStickY,

  // Generic numbered controls, for pads whose layout is not known.
  Button0,
  Button1,
  Button2,
  Button3,
  Button4,
  Button5,
  Button6,
  Button7,
  Button8,
  Button9,
  Button10,
  Button11,
  Button12,
  Button13,
  Button14,
  Button15,
  Button16,
  Button17,
  Button18,
  Button19,
  Analog0,
  Analog1,
  Analog2,
  Analog3,
  Analog4,
  Analog5,
  Analog6,
  Analog7,
  Analog8,
  Analog9,
  Analog10,
  Analog11,
  Analog12,
  Analog13,
  Analog14,
  Analog15,
  Analog16,
  Analog17,
  Analog18,
  Analog19,

  AnyButton,
  Count
};

constexpr int kInputControlTypeCount = static_cast<int>(InputControlType::Count);
constexpr int kGenericControlCount = 20;

inline InputControlType GenericButton(int i) {
  return static_cast<InputControlType>(static_cast<int>(InputControlType::Button0) + i);
}
inline InputControlType GenericAnalog(int i) {
  return static_cast<InputControlType>(static_cast<int>(InputControlType::Analog0) + i);
}

// "DPadUp", "Action1", "Button7", "Analog3", "AnyButton" ...
std::string_view InputControlTypeName(InputControlType type);
std::optional<InputControlType> InputControlTypeFromName(std::string_view name);

// Axes read -1..1 and count as pressed by their magnitude; everything else reads 0..1.
bool IsAxisControl(InputControlType type);
// What "any button" summarises: every control except the sticks and the generic analogs.
bool IsButtonControl(InputControlType type);

}  // namespace engine
