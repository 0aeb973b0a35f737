#pragma once

namespace game {

// The line under a player's HUD that names the gear in hand, and the comparison mark that the
// menu and the pop-ups share.
class HeroEquipmentText {
 public:
  // Raises highest to the reference's value, then answers 1 when the item beats it, -1 when
  // it falls short, and current on a tie.
  static int GetBetterOrWorseIndicatorValue(int& highest, int referenceValue, int itemValue,
                                            int current);
};

}  // namespace game
