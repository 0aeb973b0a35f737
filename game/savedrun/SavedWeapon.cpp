#include "game/savedrun/SavedWeapon.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/RecordList.h"

namespace game {

void AddSavedWeaponMembers(engine::nrbf::ObjectBuilder& out, const SavedWeapon& weapon) {
  out.Add("weaponType", weapon.weaponType)
      .Add("equipmentName", weapon.equipmentName)
      .Add("rarity", weapon.rarity)
      .Add("isEquipped", weapon.isEquipped)
      .Add("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex)
      .Add("attributes", RecordList("EquipmentAttribute", weapon.attributes))
      .Add("stringIDForName", weapon.stringIDForName);
}

engine::nrbf::Value ToValue(const SavedWeapon& weapon) {
  engine::nrbf::ObjectBuilder out("SavedWeapon");
  AddSavedWeaponMembers(out, weapon);
  return out.Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedWeapon& weapon) {
  in.Read("weaponType", weapon.weaponType)
      .Read("equipmentName", weapon.equipmentName)
      .Read("rarity", weapon.rarity)
      .Read("isEquipped", weapon.isEquipped)
      .Read("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex);
  ReadRecordList(in, "attributes", weapon.attributes)
      .Read("stringIDForName", weapon.stringIDForName);
}

}  // namespace game
