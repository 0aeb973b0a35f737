#include "game/dungeon/PoisonTrap.h"

#include "game/core/Hero.h"

namespace game {

void PoisonTrap::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
