#include "game/progression/Soul.h"

#include "game/core/Hero.h"

namespace game {

void Soul::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
