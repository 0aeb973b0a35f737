#pragma once

namespace game {

// Paused freezes the game and shows the handles; Unpaused lets the player try the layout.
enum class MobileButtonPositionEditorMode {
  Paused = 1,
  Unpaused = 2,
};

}  // namespace game
