#include "game/monsters/Ogre.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void Ogre::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Ogre", newHero, &LevelCreator::ogreStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

}  // namespace game
