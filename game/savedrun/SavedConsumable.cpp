#include "game/savedrun/SavedConsumable.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {

engine::nrbf::Value ToValue(const SavedConsumable& consumable) {
  return engine::nrbf::ObjectBuilder("SavedConsumable")
      .Add("consumableType", consumable.consumableType)
      .Add("quantity", consumable.quantity)
      .Add("isEquipped", consumable.isEquipped)
      .Add("weaponWheelSlotIndex", consumable.weaponWheelSlotIndex)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedConsumable& consumable) {
  in.Read("consumableType", consumable.consumableType)
      .Read("quantity", consumable.quantity)
      .Read("isEquipped", consumable.isEquipped)
      .Read("weaponWheelSlotIndex", consumable.weaponWheelSlotIndex);
}

}  // namespace game
