#include "game/items/Shield.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/items/EquipmentManager.h"

namespace game {

void Shield::Equip(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  transform()->SetParent(newHero->transform(), false);
  newHero->shield = this;
  if (EquipmentManager* owned = newHero->em.get()) {
    auto& shields = owned->shields;
    if (std::find(shields.begin(), shields.end(), engine::Ref<Shield>(this)) == shields.end()) {
      shields.emplace_back(this);
    }
  }
  gameObject()->SetActive(true);
  newHero->passives.UpdateGearAmounts();
}

}  // namespace game
