/*
 * Tells kinds of inventory item apart; Null is an item's starting value.
 */
#pragma once

namespace game {

enum class InventoryItemType {
  Null = 0,
  Weapon = 1,
  Consumable = 2,
  MrBigguns = 3,
};

}  // namespace game
