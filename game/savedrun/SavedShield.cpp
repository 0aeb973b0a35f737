#include "game/savedrun/SavedShield.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {

engine::nrbf::Value SavedShieldValue(std::string_view className, const SavedShield& shield) {
  engine::nrbf::ObjectBuilder out{std::string(className)};
  out.Add("textID", shield.textID);
  AddSavedWeaponMembers(out, shield);
  return out.Build();
}

engine::nrbf::Value ToValue(const SavedShield& shield) {
  return SavedShieldValue("SavedShield", shield);
}

void ReadFields(engine::nrbf::FieldReader& in, SavedShield& shield) {
  in.Read("textID", shield.textID);
  ReadFields(in, static_cast<SavedWeapon&>(shield));
}

}  // namespace game
