#include "game/monsters/FireMage.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void FireMage::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_FireMage", newHero, &LevelCreator::fireMageStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
