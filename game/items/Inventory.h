#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class InventoryItem;

// The weapons and potion stacks a hero carries, and the one item in hand.
class Inventory : public engine::Behaviour {
  ENGINE_COMPONENT(Inventory)

 public:
  // In display order.
  std::vector<engine::Ref<InventoryItem>> items;
  engine::Ref<Hero> hero;
  engine::Ref<InventoryItem> equippedItem;
  // The voice line of a new item plays only while this is set.
  bool playAcquiredSpeech = true;

  void Awake() override;

  // Takes a new weapon or potion in and answers the kept object; none for anything else.
  engine::GameObject* AddItemToInventory(InventoryItem* item);
  // Puts the weapon or potion in the hero's hand, hiding the one held before.
  void Equip(engine::GameObject* itemObject, bool playSound);
  void UpdateEquipmentText(bool fadeOut);
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
