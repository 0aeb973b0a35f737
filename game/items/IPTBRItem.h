#pragma once

#include "game/items/PTBRItemGender.h"
#include "game/items/PTBRItemSingularity.h"

namespace game {

// An item whose Brazilian-Portuguese rarity word agrees with its name's gender and number.
class IPTBRItem {
 public:
  virtual ~IPTBRItem() = default;

  virtual PTBRItemGender PTBRGender() const = 0;
  virtual PTBRItemSingularity PTBRSingularity() const = 0;
};

}  // namespace game
