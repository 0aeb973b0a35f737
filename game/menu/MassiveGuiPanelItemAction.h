#pragma once

namespace game {

// What confirming a menu row does.
enum class MassiveGuiPanelItemAction {
  None = 0,
  EditControlsForKeyboardCoopPlayer = 34,
};

}  // namespace game
