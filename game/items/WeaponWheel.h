#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/WeaponWheelMode.h"
#include "game/items/WeaponWheelSlot.h"

namespace game {

class InventoryItem;

// The radial weapon selector.
class WeaponWheel : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheel)

 public:
  // The wheel was opened by a press still held down.
  bool hasPressedDownToOpen = false;
  // The closing phase: the wheel is still drawn but no longer takes input.
  bool hiding = false;
  WeaponWheelMode mode = WeaponWheelMode::Normal;
  // In wheel order; a saved run stores an item's place as an index into this list.
  std::vector<engine::Ref<WeaponWheelSlot>> slots;
  // New items take a free slot by themselves only while this is set.
  bool allowNewItems = true;

  // Open and not closing.
  bool IsActive() const { return gameObject()->activeSelf() && !hiding; }
  // Puts the item into the slot of that index; an index outside the wheel places nothing.
  void InitSlotItemToSlot(InventoryItem* item, int index);
  // Empties every slot that holds the item.
  void RemoveInventoryItemFromWheel(const InventoryItem* item);
};

}  // namespace game
