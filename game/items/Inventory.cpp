#include "game/items/Inventory.h"

#include <string>
#include <vector>

#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/items/ArmToUse.h"
#include "game/items/Consumable.h"
#include "game/items/HealthPotion.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/progression/ShrineEffectsManager.h"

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
  if (auto* weapon = dynamic_cast<Weapon2*>(item); weapon && owner) {
    engine::GameObject* arm =
        weapon->armToUse == ArmToUse::Left ? owner->leftArm.get() : owner->rightArm.get();
    if (arm) {
      item->transform()->SetParent(arm->transform(), false);
      item->transform()->SetLocalPosition(weapon->localPosition);
    }
    // The shrines' boons show on the weapon in hand.
    const ShrineEffectsManager* boons = ShrineEffectsManager::Global.get();
    auto show = [](engine::GameObject* effect, bool on) {
      if (effect && effect->activeSelf() != on) effect->SetActive(on);
    };
    show(weapon->doubleDamageEffect.get(), boons && boons->doubleDamageEffectIsActive);
    show(weapon->coldEffect.get(), boons && boons->coldEffectIsActive);
    show(weapon->fireEffect.get(), boons && boons->fireEffectIsActive);
  }
  itemObject->SetActive(true);
  item->Init(owner);
  // The item in hand counts towards the hero's gear totals.
  if (owner) owner->passives.UpdateGearAmounts();
}

void Inventory::UpdateEquipmentText(bool) {}

void Inventory::DumpFields(engine::Fields& fields) const {
  std::vector<std::string> names;
  for (const engine::Ref<InventoryItem>& item : items) {
    names.push_back(item ? item->gameObject()->tag() : std::string());
  }
  fields.Add("items", names);
  fields.Add("equippedItem", equippedItem ? equippedItem->gameObject()->tag() : std::string());
  fields.Add("playAcquiredSpeech", playAcquiredSpeech);
}

}  // namespace game
