/*
 * Writes and reads a weapon record, and lends its member list and value filling to the records
 * derived from it. SavedWeaponMembers and PutSavedWeaponValues are two halves of one layout and
 * must change together, since values are matched to members by position. Reading goes by member
 * name instead.
 */
#include "game/savedrun/SavedWeapon.h"

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"
#include "game/core/saves/RecordList.h"

namespace game {
namespace {

namespace nrbf = engine::nrbf;

// A save holds dozens of weapons: their class and their attribute list's class are made once,
// so that building and writing them neither describes nor compares a class per weapon.
const nrbf::ListClass& AttributeList() {
  static const nrbf::ListClass list = RecordListClass("EquipmentAttribute");
  return list;
}

const std::shared_ptr<const nrbf::ClassInfo>& WeaponClass() {
  // Making the members calls AttributeList, so the list's class exists before the weapon's.
  static const auto info = nrbf::MakeClass("SavedWeapon", SavedWeaponMembers());
  return info;
}

}  // namespace

// Returns a fresh vector on each call, so a derived record may move the members out of it.
std::vector<engine::nrbf::MemberInfo> SavedWeaponMembers() {
  return {{"weaponType", nrbf::MemberType::String()},
          {"equipmentName", nrbf::MemberType::String()},
          {"rarity", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
          {"isEquipped", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)},
          {"weaponWheelSlotIndex", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
          {"attributes", AttributeList().type},
          {"stringIDForName", nrbf::MemberType::String()}};
}

// Needs room for seven values, in the order of SavedWeaponMembers. The span may be part of a
// larger record, so the indexes count from the weapon's first member and not from the record's
// start.
void PutSavedWeaponValues(std::span<engine::nrbf::Value> values, const SavedWeapon& weapon) {
  values[0] = nrbf::Value::Of(weapon.weaponType);
  values[1] = nrbf::Value::Of(weapon.equipmentName);
  values[2] = nrbf::Value::Of(weapon.rarity);
  values[3] = nrbf::Value::Of(weapon.isEquipped);
  values[4] = nrbf::Value::Of(weapon.weaponWheelSlotIndex);
  // Uses the same list class whose type the "attributes" member declares.
  values[5] = RecordList(AttributeList(), weapon.attributes);
  values[6] = nrbf::Value::Of(weapon.stringIDForName);
}

engine::nrbf::Value ToValue(const SavedWeapon& weapon) {
  nrbf::Value out = nrbf::Object::Make(WeaponClass());
  PutSavedWeaponValues(out.MutableObject()->values(), weapon);
  return out;
}

void ReadFields(engine::nrbf::FieldReader& in, SavedWeapon& weapon) {
  in.Read("weaponType", weapon.weaponType)
      .Read("equipmentName", weapon.equipmentName)
      .Read("rarity", weapon.rarity)
      .Read("isEquipped", weapon.isEquipped)
      .Read("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex);
  // The attributes are a list of records and need their own helper, which hands back a reader so
  // that the last field can be chained on.
  ReadRecordList(in, "attributes", weapon.attributes)
      .Read("stringIDForName", weapon.stringIDForName);
}

}  // namespace game
