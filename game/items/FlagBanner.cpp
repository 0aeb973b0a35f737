#include "game/items/FlagBanner.h"

#include "game/core/Hero.h"

namespace game {

void FlagBanner::Init(Hero* newHero) {
  hero = newHero;
}

// The corpses' monsters rise with the carried flag, which comes with the flag quest.
void FlagBanner::RespawnMobs(Hero* /*forHero*/) {}

}  // namespace game
