/*
 * Translates between key codes and their names in both directions. One table, filled on first use,
 * holds an array indexed by code for Name and a hash map for FromName. Both are written in the
 * same step, so the name of a named code leads back to that code. A code with no entry is given as
 * its number in text, which FromName does not turn back into a code.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <unordered_map>

namespace engine::KeyCode {
namespace {

// names has a slot for every code and keeps an empty string where a code has no name; Name relies
// on that to find the gaps.
struct Table {
  std::array<std::string, Count> names;
  std::unordered_map<std::string, int> byName;

  Table() {
    auto set = [&](int code, std::string name) {
      // The array takes a copy here because the string is moved into the map next.
      names[static_cast<size_t>(code)] = name;
      byName.emplace(std::move(name), code);
    };
    set(None, "None");
    set(Backspace, "Backspace");
    set(Tab, "Tab");
    set(Clear, "Clear");
    set(Return, "Return");
    set(Pause, "Pause");
    set(Escape, "Escape");
    set(Space, "Space");
    const char* punct[] = {"Exclaim",   "DoubleQuote", "Hash",      "Dollar",     "Percent",
                           "Ampersand", "Quote",       "LeftParen", "RightParen", "Asterisk",
                           "Plus",      "Comma",       "Minus",     "Period",     "Slash"};
    // Each run depends on the list order matching the codes: Exclaim is 33 and Slash, at index 14,
    // is 47.
    for (int i = 0; i < 15; ++i) set(33 + i, punct[i]);
    for (int i = 0; i <= 9; ++i) set(Alpha0 + i, "Alpha" + std::to_string(i));
    const char* punct2[] = {"Colon", "Semicolon", "Less", "Equals", "Greater", "Question", "At"};
    for (int i = 0; i < 7; ++i) set(58 + i, punct2[i]);
    const char* punct3[] = {"LeftBracket", "Backslash",  "RightBracket",
                            "Caret",       "Underscore", "BackQuote"};
    for (int i = 0; i < 6; ++i) set(91 + i, punct3[i]);
    // The codes are those of the lower-case letters but the names are upper case: 97 is "A".
    for (int i = 0; i < 26; ++i) set(A + i, std::string(1, static_cast<char>('A' + i)));
    set(123, "LeftCurlyBracket");
    set(124, "Pipe");
    set(125, "RightCurlyBracket");
    set(126, "Tilde");
    set(Delete, "Delete");
    for (int i = 0; i <= 9; ++i) set(Keypad0 + i, "Keypad" + std::to_string(i));
    const char* keypad[] = {"KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus",
                            "KeypadPlus",   "KeypadEnter",  "KeypadEquals"};
    for (int i = 0; i < 7; ++i) set(266 + i, keypad[i]);
    const char* nav[] = {"UpArrow", "DownArrow", "RightArrow", "LeftArrow", "Insert",
                         "Home",    "End",       "PageUp",     "PageDown"};
    for (int i = 0; i < 9; ++i) set(UpArrow + i, nav[i]);
    for (int i = 0; i < 15; ++i) set(F1 + i, "F" + std::to_string(i + 1));
    const char* mods[] = {"Numlock",      "CapsLock",     "ScrollLock",  "RightShift",
                          "LeftShift",    "RightControl", "LeftControl", "RightAlt",
                          "LeftAlt",      "RightCommand", "LeftCommand", "LeftWindows",
                          "RightWindows", "AltGr"};
    for (int i = 0; i < 14; ++i) set(300 + i, mods[i]);
    const char* sys[] = {"Help", "Print", "SysReq", "Break", "Menu"};
    for (int i = 0; i < 5; ++i) set(315 + i, sys[i]);
    for (int i = 0; i <= 6; ++i) set(Mouse0 + i, "Mouse" + std::to_string(i));
    for (int i = 0; i < 20; ++i) set(JoystickButton0 + i, "JoystickButton" + std::to_string(i));
    // Codes 330 to 349 carry no pad number. Pad 1 starts at 350, and button 19 of pad 8 is 330 +
    // 160 + 19 = 509, the last slot.
    for (int pad = 1; pad <= 8; ++pad) {
      for (int i = 0; i < 20; ++i) {
        set(JoystickButton0 + pad * 20 + i,
            "Joystick" + std::to_string(pad) + "Button" + std::to_string(i));
      }
    }
  }
};

const Table& Get() {
  static const Table table;
  return table;
}

}  // namespace

std::string Name(int code) {
  // The range test must come first, as indexing the array checks nothing itself.
  if (code >= 0 && code < Count && !Get().names[static_cast<size_t>(code)].empty()) {
    return Get().names[static_cast<size_t>(code)];
  }
  return std::to_string(code);
}

std::optional<int> FromName(std::string_view name) {
  // The match is exact, case included: "space" finds nothing.
  auto it = Get().byName.find(std::string(name));
  if (it == Get().byName.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine::KeyCode
