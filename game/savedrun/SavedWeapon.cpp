#include "game/savedrun/SavedWeapon.h"

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/RecordList.h"

namespace game {
namespace {

namespace nrbf = engine::nrbf;

// A save holds dozens of weapons: their class and their attribute list's class are made once,
// so that building and writing them neither describes nor compares a class per weapon.
const nrbf::ListClass& AttributeList() {
  static const nrbf::ListClass list(
      nrbf::MemberType::Class("EquipmentAttribute", std::string(nrbf::kGameLibrary)));
  return list;
}

const std::shared_ptr<const nrbf::ClassInfo>& WeaponClass() {
  static const auto info = nrbf::MakeClass(
      "SavedWeapon",
      {{"weaponType", nrbf::MemberType::String()},
       {"equipmentName", nrbf::MemberType::String()},
       {"rarity", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
       {"isEquipped", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)},
       {"weaponWheelSlotIndex", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
       {"attributes", AttributeList().type},
       {"stringIDForName", nrbf::MemberType::String()}});
  return info;
}

}  // namespace

void AddSavedWeaponMembers(engine::nrbf::ObjectBuilder& out, const SavedWeapon& weapon) {
  out.Add("weaponType", weapon.weaponType)
      .Add("equipmentName", weapon.equipmentName)
      .Add("rarity", weapon.rarity)
      .Add("isEquipped", weapon.isEquipped)
      .Add("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex)
      .Add("attributes", RecordList(AttributeList(), weapon.attributes))
      .Add("stringIDForName", weapon.stringIDForName);
}

engine::nrbf::Value ToValue(const SavedWeapon& weapon) {
  return nrbf::Object::Make(
      WeaponClass(),
      {nrbf::Value::Of(weapon.weaponType), nrbf::Value::Of(weapon.equipmentName),
       nrbf::Value::Of(weapon.rarity), nrbf::Value::Of(weapon.isEquipped),
       nrbf::Value::Of(weapon.weaponWheelSlotIndex), RecordList(AttributeList(), weapon.attributes),
       nrbf::Value::Of(weapon.stringIDForName)});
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
