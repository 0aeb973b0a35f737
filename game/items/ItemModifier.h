#pragma once

#include "game/items/ItemModifierType.h"

namespace game {

// One modifier of the old item design.
struct ItemModifier {
  ItemModifierType type = ItemModifierType::MinimumDamage;

  // A modifier of a uniformly drawn type.
  static ItemModifier CreateRandomModifier();
};

}  // namespace game
