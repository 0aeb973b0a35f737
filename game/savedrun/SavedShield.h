#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Value.h"
#include "game/savedrun/SavedWeapon.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One shield of a saved hero; also the base of the saved hat and outfit.
class SavedShield : public SavedWeapon {
 public:
  // The kind of the shield, hat or outfit ("DefaultShield", "VelsorsHelm" ...).
  std::optional<std::string> textID;
};

engine::nrbf::Value ToValue(const SavedShield& shield);
void ReadFields(engine::nrbf::FieldReader& in, SavedShield& shield);
// A shield-shaped record under another class name (the hat and the outfit add nothing): its
// class, to build once per name, and a record of it.
std::shared_ptr<const engine::nrbf::ClassInfo> SavedShieldClass(std::string className);
engine::nrbf::Value SavedShieldValue(const std::shared_ptr<const engine::nrbf::ClassInfo>& info,
                                     const SavedShield& shield);

}  // namespace game
