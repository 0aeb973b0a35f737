#pragma once

namespace game {

// A co-op player's colour: labels, HUD panel, box borders and hero glow.
enum class PlayerColor {
  Green = 1,
  Red = 2,
  Blue = 3,
  Pink = 4,
  Purple = 5,
  Turquoise = 6,
  Orange = 7,
  Yellow = 8,
};

}  // namespace game
