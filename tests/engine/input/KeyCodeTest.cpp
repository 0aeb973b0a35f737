/*
 * Pins the mapping between integer key codes and their names in both directions, and the mapping
 * from a mouse button's index to its code. A table of pairs drives the round trip. The other tests
 * cover what lies outside it: codes without a name, names that match no code, and button indices
 * out of range.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace {

namespace KeyCode = engine::KeyCode;

struct NamedKey {
  int code;
  const char* name;
};

// The numbers the bindings files store and the names scripts and prompts use.
constexpr NamedKey kNamedKeys[] = {
    {0, "None"},
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Return"},
    {19, "Pause"},
    {27, "Escape"},
    {32, "Space"},
    {33, "Exclaim"},
    {47, "Slash"},
    {48, "Alpha0"},
    {57, "Alpha9"},
    {64, "At"},
    {91, "LeftBracket"},
    {96, "BackQuote"},
    {97, "A"},
    {100, "D"},
    {122, "Z"},
    {126, "Tilde"},
    {127, "Delete"},
    {256, "Keypad0"},
    {265, "Keypad9"},
    {266, "KeypadPeriod"},
    {271, "KeypadEnter"},
    {272, "KeypadEquals"},
    {273, "UpArrow"},
    {274, "DownArrow"},
    {275, "RightArrow"},
    {276, "LeftArrow"},
    {277, "Insert"},
    {281, "PageDown"},
    {282, "F1"},
    {296, "F15"},
    {300, "Numlock"},
    {304, "LeftShift"},
    {309, "RightCommand"},
    {310, "LeftCommand"},
    {311, "LeftWindows"},
    {313, "AltGr"},
    {315, "Help"},
    {319, "Menu"},
    {323, "Mouse0"},
    {325, "Mouse2"},
    {329, "Mouse6"},
    {330, "JoystickButton0"},
    {349, "JoystickButton19"},
    {350, "Joystick1Button0"},
    {509, "Joystick8Button19"},
};

TEST(KeyCodeTest, EveryNamedCodeRoundTrips) {
  for (const NamedKey& k : kNamedKeys) {
    // Both directions use the same row, so two codes sharing one name would fail on the way back.
    EXPECT_EQ(KeyCode::Name(k.code), k.name) << k.code;
    EXPECT_EQ(KeyCode::FromName(k.name), k.code) << k.name;
  }
}

TEST(KeyCodeTest, CodesWithoutANameShowTheirNumber) {
  // The default Confirm binding is code 10, which players see as "10".
  EXPECT_EQ(KeyCode::Name(KeyCode::LineFeed), "10");
  // 320 falls in the table's gap between Menu at 319 and Mouse0 at 323, while -1 and 4000 lie
  // beyond its ends.
  EXPECT_EQ(KeyCode::Name(320), "320");
  EXPECT_EQ(KeyCode::Name(-1), "-1");
  EXPECT_EQ(KeyCode::Name(4000), "4000");
  EXPECT_FALSE(KeyCode::FromName("LineFeed"));
  EXPECT_FALSE(KeyCode::FromName("a"));
  EXPECT_FALSE(KeyCode::FromName(""));
}

TEST(KeyCodeTest, MouseButtonsMapOntoTheirCodesOnly) {
  EXPECT_EQ(KeyCode::MouseButton(0), 323);
  EXPECT_EQ(KeyCode::MouseButton(6), 329);
  // Buttons 0 to 6 take 323 to 329. Plain addition would turn 7 into 330, which is
  // JoystickButton0, so an index out of range must give None.
  EXPECT_EQ(KeyCode::MouseButton(7), KeyCode::None);
  EXPECT_EQ(KeyCode::MouseButton(-1), KeyCode::None);
}

}  // namespace
