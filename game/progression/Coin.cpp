#include "game/progression/Coin.h"

#include "game/core/Hero.h"

namespace game {

void Coin::Init(Hero* newHero, int newValue) {
  hero = newHero;
  value = newValue;
}

}  // namespace game
