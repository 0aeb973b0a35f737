#pragma once

namespace game {

// The two halves of the inventory the switching hint spoke of.
enum class InventoryType {
  Weapons = 1,
  Consumables = 2,
};

}  // namespace game
