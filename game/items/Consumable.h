#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/items/InventoryItem.h"

namespace game {

class Hero;

// A potion: a stack of one kind carried in the inventory.
class Consumable : public InventoryItem {
  ENGINE_COMPONENT(Consumable)

 public:
  engine::Ref<Hero> hero;
  // The stack size.
  int quantity = 0;
  // The short text of the HUD item box.
  std::string description;
};

}  // namespace game
