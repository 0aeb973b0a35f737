/*
 * Turns a potion stack into an nrbf record and back. Writing pairs each value with a class member
 * by position, while reading looks each field up by name, so the strings in both functions must
 * match.
 */
#include "game/savedrun/SavedConsumable.h"

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"

namespace game {

engine::nrbf::Value ToValue(const SavedConsumable& consumable) {
  namespace nrbf = engine::nrbf;
  // Built on the first call and shared by every stack after it. The values passed to Make below
  // must keep this member order.
  static const auto info = nrbf::MakeClass(
      "SavedConsumable",
      {{"consumableType", nrbf::MemberType::String()},
       {"quantity", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)},
       {"isEquipped", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)},
       {"weaponWheelSlotIndex", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)}});
  return nrbf::Object::Make(
      info,
      {nrbf::Value::Of(consumable.consumableType), nrbf::Value::Of(consumable.quantity),
       nrbf::Value::Of(consumable.isEquipped), nrbf::Value::Of(consumable.weaponWheelSlotIndex)});
}

// Fills the given record in place, field by field, through the chained reader.
void ReadFields(engine::nrbf::FieldReader& in, SavedConsumable& consumable) {
  in.Read("consumableType", consumable.consumableType)
      .Read("quantity", consumable.quantity)
      .Read("isEquipped", consumable.isEquipped)
      .Read("weaponWheelSlotIndex", consumable.weaponWheelSlotIndex);
}

}  // namespace game
