#include "game/monsters/Feeler.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"

namespace game {

void Feeler::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* own = GetComponent<Monster>()) {
    own->SetUpForKind("Character_Feeler", newHero, &LevelCreator::feelerStats);
  }
}

void Feeler::MakeTongueLookAtPosition(engine::Vector2 /*position*/) {}

}  // namespace game
