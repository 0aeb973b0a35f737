/*
 * Writes a hero's run counters, each under its member name, into a field list.
 */
#include "game/core/hero/HeroStats.h"

#include "engine/core/Fields.h"

namespace game {

// The list is kept by hand: a new counter shows up only once it has a line here. The hero
// reference is left out.
void HeroStats::DumpFields(engine::Fields& fields) const {
  fields.Add("jumps", jumps);
  fields.Add("coinsEarned", coinsEarned);
  fields.Add("coinsSpent", coinsSpent);
  fields.Add("enemiesSlain", enemiesSlain);
  fields.Add("treasureChestsOpened", treasureChestsOpened);
  fields.Add("damageTaken", damageTaken);
  fields.Add("damageDealt", damageDealt);
  fields.Add("attacksPerformed", attacksPerformed);
  fields.Add("healthRecovered", healthRecovered);
  fields.Add("shieldBlocks", shieldBlocks);
  fields.Add("itemsGainedFromChests", itemsGainedFromChests);
  fields.Add("itemsPurchased", itemsPurchased);
  fields.Add("itemsSold", itemsSold);
  fields.Add("soulsEarned", soulsEarned);
}

}  // namespace game
