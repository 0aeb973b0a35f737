#include "game/items/Shield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"

namespace game {

void Shield::Equip(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  transform()->SetParent(newHero->transform(), false);
  newHero->shield = this;
  gameObject()->SetActive(true);
  newHero->passives.UpdateGearAmounts();
}

}  // namespace game
