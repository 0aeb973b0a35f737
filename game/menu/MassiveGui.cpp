#include "game/menu/MassiveGui.h"

#include "game/core/Hero.h"

namespace game {

void MassiveGui::Init(Hero* newHero) {
  hero = newHero;
}

void MassiveGui::UpdateWeaponItems() {}
void MassiveGui::UpdateOutfitItems() {}
void MassiveGui::UpdateShieldItems() {}
void MassiveGui::UpdatePotionItems() {}
void MassiveGui::UpdateHeadgearItems() {}

}  // namespace game
