#pragma once

#include <optional>
#include <string>

#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One potion stack of a saved hero.
class SavedConsumable {
 public:
  // "HealthPotion" or "AntiStunPotion".
  std::optional<std::string> consumableType;
  int quantity = 0;
  bool isEquipped = false;
  // The first weapon wheel slot holding the stack; -1 for none, and always in co-op.
  int weaponWheelSlotIndex = -1;
};

engine::nrbf::Value ToValue(const SavedConsumable& consumable);
void ReadFields(engine::nrbf::FieldReader& in, SavedConsumable& consumable);

}  // namespace game
