/*
 * Maps control types to their names and back, and sorts them into axes and buttons. Both name
 * lookups read one table, built on the first lookup and kept for the rest of the program. The axis
 * test decides which range InputControl clamps a value to, and the button test, which builds on
 * it, decides what AnyButton sums up in InputDevice.
 */
#include "engine/input/InputControlType.h"

#include <array>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// A type that is not set here has an empty name and cannot be found by name, so a new enum value
// needs a line below.
struct NameTable {
  std::array<std::string, kInputControlTypeCount> names;
  std::unordered_map<std::string, InputControlType> byName;

  NameTable() {
    auto set = [&](InputControlType type, std::string name) {
      // The map must copy the name before the next line moves it into the array.
      byName.emplace(name, type);
      names[static_cast<size_t>(type)] = std::move(name);
    };
    using T = InputControlType;
    set(T::None, "None");
    set(T::LeftStickUp, "LeftStickUp");
    set(T::LeftStickDown, "LeftStickDown");
    set(T::LeftStickLeft, "LeftStickLeft");
    set(T::LeftStickRight, "LeftStickRight");
    set(T::LeftStickButton, "LeftStickButton");
    set(T::RightStickUp, "RightStickUp");
    set(T::RightStickDown, "RightStickDown");
    set(T::RightStickLeft, "RightStickLeft");
    set(T::RightStickRight, "RightStickRight");
    set(T::RightStickButton, "RightStickButton");
    set(T::DPadUp, "DPadUp");
    set(T::DPadDown, "DPadDown");
    set(T::DPadLeft, "DPadLeft");
    set(T::DPadRight, "DPadRight");
    set(T::LeftTrigger, "LeftTrigger");
    set(T::RightTrigger, "RightTrigger");
    set(T::LeftBumper, "LeftBumper");
    set(T::RightBumper, "RightBumper");
    set(T::Action1, "Action1");
    set(T::Action2, "Action2");
    set(T::Action3, "Action3");
    set(T::Action4, "Action4");
    set(T::Back, "Back");
    set(T::Start, "Start");
    set(T::Select, "Select");
    set(T::Options, "Options");
    set(T::Pause, "Pause");
    set(T::Menu, "Menu");
    set(T::Share, "Share");
    set(T::View, "View");
    set(T::LeftStickX, "LeftStickX");
    set(T::LeftStickY, "LeftStickY");
    set(T::RightStickX, "RightStickX");
    set(T::RightStickY, "RightStickY");
    // Counts on the numbered buttons and analogs each standing in order in the enum: pass 7 adds
    // Button7 and Analog7.
    for (int i = 0; i < kGenericControlCount; ++i) {
      set(GenericButton(i), "Button" + std::to_string(i));
      set(GenericAnalog(i), "Analog" + std::to_string(i));
    }
    set(T::AnyButton, "AnyButton");
  }
};

const NameTable& Names() {
  static const NameTable table;
  return table;
}

}  // namespace

// The view points into the table's own string, so it stays valid after the call. Count and values
// outside the enum give "None".
std::string_view InputControlTypeName(InputControlType type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= kInputControlTypeCount) return "None";
  return Names().names[static_cast<size_t>(i)];
}

// Matching is exact, case included. "None" is a known name and gives InputControlType::None, while
// an unknown name gives no value.
std::optional<InputControlType> InputControlTypeFromName(std::string_view name) {
  auto it = Names().byName.find(std::string(name));
  if (it == Names().byName.end()) return std::nullopt;
  return it->second;
}

bool IsAxisControl(InputControlType type) {
  switch (type) {
    case InputControlType::LeftStickX:
    case InputControlType::LeftStickY:
    case InputControlType::RightStickX:
    case InputControlType::RightStickY:
      return true;
    default:
      // A range test, so the generic analogs must stay together in the enum.
      return type >= InputControlType::Analog0 && type <= InputControlType::Analog19;
  }
}

bool IsButtonControl(InputControlType type) {
  switch (type) {
    case InputControlType::None:
    case InputControlType::AnyButton:
    case InputControlType::Count:
    case InputControlType::LeftStickUp:
    case InputControlType::LeftStickDown:
    case InputControlType::LeftStickLeft:
    case InputControlType::LeftStickRight:
    case InputControlType::RightStickUp:
    case InputControlType::RightStickDown:
    case InputControlType::RightStickLeft:
    case InputControlType::RightStickRight:
      return false;
    default:
      return !IsAxisControl(type);
  }
}

}  // namespace engine
