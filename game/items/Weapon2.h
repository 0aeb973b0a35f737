#pragma once

#include "game/items/InventoryItem.h"
#include "game/items/WeaponType.h"

namespace game {

// Base of every hero weapon.
class Weapon2 : public InventoryItem {
  ENGINE_COMPONENT(Weapon2)

 public:
  int baseDamage = 0;
  WeaponType weaponType = WeaponType::Null;
};

}  // namespace game
