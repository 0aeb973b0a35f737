#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Value.h"
#include "game/items/EquipmentAttribute.h"

namespace engine::nrbf {
class FieldReader;
}  // namespace engine::nrbf

namespace game {

// One weapon of a saved hero; also the base of the saved gear records.
class SavedWeapon {
 public:
  // The weapon's kind ("Axe", "Katana" ...); null for gear and for kinds without a name.
  std::optional<std::string> weaponType;
  // The display name of runs saved before names had string IDs; written empty.
  std::optional<std::string> equipmentName;
  int rarity = 0;
  // A weapon in hand, or the hero's current shield, hat or outfit.
  bool isEquipped = false;
  int weaponWheelSlotIndex = -1;
  std::vector<EquipmentAttribute> attributes;
  std::string stringIDForName;
};

engine::nrbf::Value ToValue(const SavedWeapon& weapon);
void ReadFields(engine::nrbf::FieldReader& in, SavedWeapon& weapon);
// The weapon's members and their values (as many as the members), for the records derived
// from it, which put their own first.
std::vector<engine::nrbf::MemberInfo> SavedWeaponMembers();
void PutSavedWeaponValues(std::span<engine::nrbf::Value> values, const SavedWeapon& weapon);

}  // namespace game
