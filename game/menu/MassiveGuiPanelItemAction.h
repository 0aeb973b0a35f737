#pragma once

#include <cstdint>

namespace game {

// What confirming a menu row does.
enum class MassiveGuiPanelItemAction : int32_t {
  None = 0,
  Purchase = 8,
  Sell = 9,
  SlideDown = 10,
  Equip = 16,
  TogglePunishment = 17,
  EditControlsForKeyboardCoopPlayer = 34,
};

}  // namespace game
