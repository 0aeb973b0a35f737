#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/items/EquipmentAttribute.h"
#include "game/items/EquipmentAttributeType.h"

namespace engine {
class GameObject;
}

namespace game {

class Hero;

// The rarity and attributes of an equippable weapon, shield, outfit or hat.
class EquipmentAttributes : public engine::Behaviour {
  ENGINE_COMPONENT(EquipmentAttributes)

 public:
  static constexpr int kMinRarity = 1;
  static constexpr int kMaxRarity = 7;

  // The name of an item restored from a save that predates name string IDs; shown unchanged.
  std::string equipmentName_Pre340;
  // Picked by RarityNames when the attributes are assigned.
  std::string stringIDForName;
  // 1 to 7 once attributes are assigned, 0 before.
  int rarity = 0;
  std::vector<EquipmentAttribute> attributes;
  // The menu's detail text.
  std::string detailedDescription;
  // Caps a rolled rarity by the rooms of the run.
  bool restrictRarityByRoomsCreated = false;
  // The attribute lines alone, for the HUD item box.
  std::string condensedDescription;
  // The item's picture in menu rows.
  engine::Sprite panelIconTexture;
  // Chest loot that went into the pack unequipped; cleared when its menu row is selected.
  bool isNew = false;

  // The rarity colours, 1 to 7, as hex strings and as colour values.
  static const std::string rarityColor1, rarityColor2, rarityColor3, rarityColor4, rarityColor5,
      rarityColor6, rarityColor7;
  static const engine::Color rarityColorColor1, rarityColorColor2, rarityColorColor3,
      rarityColorColor4, rarityColorColor5, rarityColorColor6, rarityColorColor7;

  // Rarity 7's colour for every value outside 1 to 6.
  static const std::string& GetRarityHexColorFromInt(int rarity);
  static engine::Color GetRarityColorColorFromInt(int rarity);
  // White until the attributes are assigned.
  std::string GetRarityHex() const;
  engine::Color GetRarityColorColor() const;
  // The localised rarity word, in the grammatical form the item's name needs.
  static std::string GetRarityNameFromInt(int rarity, const engine::GameObject* item);
  // "???" when the item has neither a name ID nor an old-save name.
  std::string GetFinalName() const;
  // The text that follows "+" and the amount on an item's line for an attribute.
  static std::string GetSuffixForAttributeType(EquipmentAttributeType type);

  // forceRarity above 0 is the rarity; -1 makes a basic item without rolled attributes; any
  // other value rolls the rarity with the hero's passives.
  void AssignRandomAttributes(int forceRarity, Hero* hero);
  void DumpFields(engine::Fields& fields) const override;
  // Rebuilds detailedDescription and condensedDescription from the attributes.
  void SetText();
  // The item's score under the stored comparison choice.
  int GetValueOfChosenItemComparisonEquipmentAttributeType() const;
  // Writes the default (compare by rarity) on first use.
  static EquipmentAttributeType GetChosenItemComparisonEquipmentAttributeTypeFromPlayerPrefs();
};

}  // namespace game
