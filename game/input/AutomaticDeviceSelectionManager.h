#pragma once

#include <cstdint>

namespace game {

// Whether a one-player game switches to a gamepad by itself once one is detected: 1 yes,
// -1 no, kept in the preferences.
class AutomaticDeviceSelectionManager {
 public:
  static int32_t SettingValue();
  static void SetSettingValue(int32_t value);
};

}  // namespace game
