#include "game/items/WeaponWheel.h"

#include "game/items/InventoryItem.h"

namespace game {

void WeaponWheel::InitSlotItemToSlot(InventoryItem* item, int index) {
  if (!allowNewItems || index < 0 || static_cast<size_t>(index) >= slots.size()) return;
  if (WeaponWheelSlot* slot = slots[static_cast<size_t>(index)].get()) {
    slot->correspondingInventoryItem = item;
  }
}

void WeaponWheel::RemoveInventoryItemFromWheel(const InventoryItem* item) {
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    if (slot && slot->correspondingInventoryItem.get() == item) {
      slot->correspondingInventoryItem = nullptr;
    }
  }
}

}  // namespace game
