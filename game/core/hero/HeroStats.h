#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// A hero's run statistics, shown by the menu's details panel and the death screen. The
// counters start at 0 and only grow.
class HeroStats : public engine::Behaviour {
  ENGINE_COMPONENT(HeroStats)

 public:
  engine::Ref<Hero> hero;
  int jumps = 0;
  int coinsEarned = 0;
  int coinsSpent = 0;
  int enemiesSlain = 0;
  int treasureChestsOpened = 0;
  int damageTaken = 0;
  int damageDealt = 0;
  int attacksPerformed = 0;
  int healthRecovered = 0;
  int shieldBlocks = 0;
  int itemsGainedFromChests = 0;
  int itemsPurchased = 0;
  int itemsSold = 0;
  int soulsEarned = 0;

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
