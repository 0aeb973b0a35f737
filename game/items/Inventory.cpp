#include "game/items/Inventory.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/items/Consumable.h"
#include "game/items/HealthPotion.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"

namespace game {

void Inventory::Awake() {
  if (!hero) hero = GetComponent<Hero>();
}

engine::GameObject* Inventory::AddItemToInventory(InventoryItem* item) {
  if (!item) return nullptr;
  Hero* owner = hero ? hero.get() : GetComponent<Hero>();
  if (dynamic_cast<Weapon2*>(item)) {
    if (owner) item->transform()->SetParent(owner->transform(), false);
    items.emplace_back(item);
    if (items.size() == 1) Equip(item->gameObject(), false);
    return item->gameObject();
  }
  if (auto* potion = dynamic_cast<Consumable*>(item)) {
    potion->hero = owner;
    if (owner) potion->transform()->SetParent(owner->transform(), false);
    // Health potions stand in front of every other item.
    auto at = dynamic_cast<HealthPotion*>(potion) ? items.begin() : items.end();
    items.emplace(at, potion);
    if (potion->quantity <= 0) potion->quantity = 1;
    return potion->gameObject();
  }
  return nullptr;
}

void Inventory::Equip(engine::GameObject* itemObject, bool) {
  if (!itemObject) return;
  InventoryItem* item = itemObject->GetComponent<InventoryItem>();
  if (!item) return;
  if (equippedItem && equippedItem.get() != item && equippedItem->gameObject()->activeSelf()) {
    equippedItem->gameObject()->SetActive(false);
  }
  equippedItem = item;
  Hero* owner = hero ? hero.get() : GetComponent<Hero>();
  if (dynamic_cast<Weapon2*>(item) && owner && owner->rightArm) {
    item->transform()->SetParent(owner->rightArm->transform(), false);
  }
  itemObject->SetActive(true);
  item->Init(owner);
}

void Inventory::UpdateEquipmentText(bool) {}

}  // namespace game
