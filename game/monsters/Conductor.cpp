#include "game/monsters/Conductor.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void Conductor::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Conductor", newHero, &LevelCreator::conductorStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
