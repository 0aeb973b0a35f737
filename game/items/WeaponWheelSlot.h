#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class InventoryItem;

// One place on the weapon wheel, holding at most one of the hero's items.
class WeaponWheelSlot : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheelSlot)

 public:
  engine::Ref<InventoryItem> correspondingInventoryItem;
};

}  // namespace game
