#include "game/items/FlagBanner.h"

#include "game/core/Hero.h"

namespace game {

void FlagBanner::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
