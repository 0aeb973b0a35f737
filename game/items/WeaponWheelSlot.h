#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class InventoryItem;
class WeaponWheel;
class WeaponWheelSlotItem;

// One place on the weapon wheel, holding at most one of the hero's items.
class WeaponWheelSlot : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheelSlot)

 public:
  engine::Ref<WeaponWheel> weaponWheel;
  engine::Ref<InventoryItem> correspondingInventoryItem;
  // The icon shown in the slot.
  engine::Ref<WeaponWheelSlotItem> slotItem;
  // The slot's own icon, set aside while Edit mode shows another one here.
  engine::Ref<WeaponWheelSlotItem> origSlotItem;

  // Keeps a potion's count current and clears icons that no longer belong here.
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
