/*
 * Builds and reads the record shape that shields, hats and outfits share: a textID followed by the
 * weapon's members. The class and the values are put together in the same order, each by extending
 * what the weapon code supplies.
 */
#include "game/savedrun/SavedShield.h"

#include <utility>
#include <vector>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/Object.h"

namespace game {

std::shared_ptr<const engine::nrbf::ClassInfo> SavedShieldClass(std::string className) {
  std::vector<engine::nrbf::MemberInfo> members{{"textID", engine::nrbf::MemberType::String()}};
  for (engine::nrbf::MemberInfo& member : SavedWeaponMembers())
    members.push_back(std::move(member));
  return engine::nrbf::MakeClass(std::move(className), std::move(members));
}

engine::nrbf::Value SavedShieldValue(const std::shared_ptr<const engine::nrbf::ClassInfo>& info,
                                     const SavedShield& shield) {
  engine::nrbf::Value out = engine::nrbf::Object::Make(info);
  const std::span<engine::nrbf::Value> values = out.MutableObject()->values();
  values[0] = engine::nrbf::Value::Of(shield.textID);
  // Slot 0 holds textID, so the weapon's values start one further on: its weaponType, 0 in the
  // weapon's own record, lands at 1 and its stringIDForName at 7.
  PutSavedWeaponValues(values.subspan(1), shield);
  return out;
}

engine::nrbf::Value ToValue(const SavedShield& shield) {
  static const auto info = SavedShieldClass("SavedShield");
  return SavedShieldValue(info, shield);
}

void ReadFields(engine::nrbf::FieldReader& in, SavedShield& shield) {
  in.Read("textID", shield.textID);
  // The cast picks the weapon's overload; without it this function would call itself without end.
  ReadFields(in, static_cast<SavedWeapon&>(shield));
}

}  // namespace game
