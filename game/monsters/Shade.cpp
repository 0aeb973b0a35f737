#include "game/monsters/Shade.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void Shade::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Bloat", newHero, &LevelCreator::bloatStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
