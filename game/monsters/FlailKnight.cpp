#include "game/monsters/FlailKnight.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void FlailKnight::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_FlailKnight", newHero, &LevelCreator::flailKnightStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
