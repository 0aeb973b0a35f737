#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/items/EquipmentAttributeType.h"

namespace game {

class Hat;
class Hero;
class Outfit;
class Shield;

// The gear a hero owns, and the attribute kinds that new items may roll.
class EquipmentManager : public engine::Behaviour {
  ENGINE_COMPONENT(EquipmentManager)

 public:
  engine::Ref<Hero> hero;
  // Every piece the hero owns, in descending rarity.
  std::vector<engine::Ref<Outfit>> outfits;
  std::vector<engine::Ref<Hat>> hats;
  std::vector<engine::Ref<Shield>> shields;
  // In order; a kind listed twice may be rolled twice.
  std::vector<EquipmentAttributeType> equipmentAttributeTypes;

  // Every kind an item can carry, once each: the usual list of a hero template.
  static std::vector<EquipmentAttributeType> DefaultEquipmentAttributeTypes();
};

}  // namespace game
