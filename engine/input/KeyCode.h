#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numeric key codes as the bindings files store them: printable ASCII for letters and digits,
// keypad 256..272, arrows 273..276, F-keys from 282, modifiers 300..313, mouse buttons
// 323..329, joystick buttons from 330.
namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
// Return and keypad Enter also raise this code: the one the game's Confirm reads. It has no
// name, so it shows as "10".
constexpr int LineFeed = 10;
constexpr int Clear = 12;
constexpr int Return = 13;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Alpha0 = 48;
constexpr int Alpha9 = 57;
constexpr int A = 97;
constexpr int Z = 122;
constexpr int Delete = 127;
constexpr int Keypad0 = 256;
constexpr int KeypadEnter = 271;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int Insert = 277;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int PageUp = 280;
constexpr int PageDown = 281;
constexpr int F1 = 282;
constexpr int F15 = 296;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
constexpr int Mouse0 = 323;
constexpr int Mouse6 = 329;
constexpr int JoystickButton0 = 330;
// Codes run to Joystick8Button19.
constexpr int Last = 509;
constexpr int Count = Last + 1;

// The key code of mouse button 0..6; None for any other button.
constexpr int MouseButton(int button) {
  return button >= 0 && button <= Mouse6 - Mouse0 ? Mouse0 + button : None;
}

// "A", "Alpha0", "Space", "UpArrow", "Mouse0", "Joystick1Button3" ...; "None" for code 0.
// Unknown codes answer their number as text.
std::string Name(int code);
std::optional<int> FromName(std::string_view name);
}  // namespace KeyCode

}  // namespace engine
