#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

class Hero;

// The rarity and attributes of an equippable weapon, shield, outfit or hat.
class EquipmentAttributes : public engine::Behaviour {
  ENGINE_COMPONENT(EquipmentAttributes)

 public:
  std::string equipmentName_Pre340;
  std::string stringIDForName;
  // 1 to 7 once attributes are assigned, 0 before.
  int rarity = 0;
  std::string detailedDescription;
  bool restrictRarityByRoomsCreated = false;
  std::string condensedDescription;
  // The item's picture in menu rows.
  engine::Sprite panelIconTexture;
  bool isNew = false;

  void AssignRandomAttributes(int forceRarity, Hero* hero);
};

}  // namespace game
