#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// A shield-shaped record under another class name (the hat and the outfit add nothing).
engine::nrbf::Value SavedShieldValue(std::string_view className, const SavedShield& shield);

}  // namespace game
