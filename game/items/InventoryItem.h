#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/items/InventoryItemType.h"

namespace game {

class Hero;

// Base of everything that goes into a hero's inventory: the weapons and the potions.
class InventoryItem : public engine::Behaviour {
  ENGINE_COMPONENT(InventoryItem)

 public:
  InventoryItemType inventoryItemType = InventoryItemType::Null;
  // The name string ID the HUD item box uses for potions.
  std::string stringIDForName;

  virtual void Init(Hero*) {}
};

}  // namespace game
