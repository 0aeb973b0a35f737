#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/InventoryItemType.h"

namespace game {

class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelItem;

// Base of everything that goes into a hero's inventory: the weapons and the potions.
class InventoryItem : public engine::Behaviour {
  ENGINE_COMPONENT(InventoryItem)

 public:
  InventoryItemType inventoryItemType = InventoryItemType::Null;
  // The icon that stands for the item on a weapon-wheel slot.
  engine::Ref<engine::GameObject> weaponWheelSlotItemPrefab;
  // Non-empty when the item has a flavour text; the menu shows the ID's text.
  std::string flavourString;
  std::string flavourStringID;
  // The name string ID the HUD item box uses for potions.
  std::string stringIDForName;

  virtual void Init(Hero*) {}

  // The display name: the rolled name of equipment, else the kind's name, else the object's.
  std::string GetItemName() const;
  // A row for this item in the hero's menu; none when the hero has no menu.
  MassiveGuiPanelItem* CreatePanelItemForCategory(MassiveGuiCategory* category, Hero* hero,
                                                  Hero* belongsToHero);
};

}  // namespace game
