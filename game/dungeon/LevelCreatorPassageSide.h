#pragma once

namespace game {

// The wall of a room an exit passage leaves through.
enum class LevelCreatorPassageSide { Top = 1, Right = 2, Bottom = 3, Left = 4 };

}  // namespace game
