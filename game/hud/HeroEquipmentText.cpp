#include "game/hud/HeroEquipmentText.h"

#include <algorithm>

namespace game {

int HeroEquipmentText::GetBetterOrWorseIndicatorValue(int& highest, int referenceValue,
                                                      int itemValue, int current) {
  highest = std::max(highest, referenceValue);
  if (highest < itemValue) return 1;
  if (itemValue < highest) return -1;
  return current;
}

}  // namespace game
