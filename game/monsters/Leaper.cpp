#include "game/monsters/Leaper.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void Leaper::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Leaper", newHero, &LevelCreator::leaperStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
