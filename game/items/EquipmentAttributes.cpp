#include "game/items/EquipmentAttributes.h"

namespace game {

void EquipmentAttributes::AssignRandomAttributes(int forceRarity, Hero*) {
  rarity = forceRarity;
}

}  // namespace game
