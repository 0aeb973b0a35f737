/*
 * Refreshes the number on a slot's icon each frame and destroys icon children that nothing refers
 * to any more. The slot reads state the wheel owns: its mode, its selection, the hero's equipped
 * item and the Edit mode icon. Whoever puts a new icon under a slot must store it in one of those
 * references before the next update, or it is destroyed.
 */
#include "game/items/WeaponWheelSlot.h"

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "game/core/hero/Hero.h"
#include "game/items/Consumable.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlotItem.h"

namespace game {

void WeaponWheelSlot::Update() {
  WeaponWheelSlotItem* shown = slotItem.get();
  if (shown && shown->quantityText && (!origSlotItem || correspondingInventoryItem)) {
    if (const auto* potion = dynamic_cast<const Consumable*>(correspondingInventoryItem.get())) {
      shown->quantityText->SetText(std::to_string(potion->quantity));
    } else if (!correspondingInventoryItem && weaponWheel &&
               weaponWheel->mode == WeaponWheelMode::Edit && weaponWheel->selectedSlot) {
      // An empty slot has no stack of its own, so in Edit mode it shows the count of the potion in
      // the hero's hand.
      const Hero* h = weaponWheel->hero.get();
      const InventoryItem* held = h && h->inventory ? h->inventory->equippedItem.get() : nullptr;
      if (const auto* heldPotion = dynamic_cast<const Consumable*>(held)) {
        shown->quantityText->SetText(std::to_string(heldPotion->quantity));
      }
    }
  }
  // An icon replaced by a newer one is left behind as a child; it goes here.
  std::vector<engine::GameObject*> strays;
  for (engine::Transform* child : transform()->children()) {
    auto* icon = child->gameObject()->GetComponent<WeaponWheelSlotItem>();
    if (!icon || icon == slotItem.get() || icon == origSlotItem.get()) continue;
    if (weaponWheel && icon == weaponWheel->editModeSlotItem.get()) continue;
    strays.push_back(child->gameObject());
  }
  // Destroyed after the walk, so that the list of children is not changed while it is read.
  for (engine::GameObject* stray : strays) engine::Object::Destroy(stray);
}

void WeaponWheelSlot::DumpFields(engine::Fields& fields) const {
  fields.Add("item", correspondingInventoryItem ? correspondingInventoryItem->gameObject()->tag()
                                                : std::string());
}

}  // namespace game
