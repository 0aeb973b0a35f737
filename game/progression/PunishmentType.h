#pragma once

#include <cstdint>

namespace game {

// The run's opt-in modifiers; each value names a flag and a query of Punishments.
enum class PunishmentType : int32_t {
  EnemiesAttackTwiceAsFast = 1,
  EnemiesDealDoubleDamage = 2,
  HealthRegenIsNulled = 3,
  ItemRaritiesForcedToBasic = 4,
  NoAntiStunPotions = 5,
  NoHealingPotions = 6,
  NoCoinsFromSlainEnemies = 7,
  NoHealingFromLadyAshcrondel = 8,
  NoHealthGlobesFromSlainEnemies = 9,
  NoHeartsFromSlainEnemies = 10,
  NoMerchants = 11,
  NoTreasureChests = 12,
  ResistancesAreNulled = 13,
  RoomsContainDoubleEnemies = 14,
  NoRedLevelUpVials = 15,
  NoGreenLevelUpVials = 16,
  NoPurpleLevelUpVials = 17,
};

}  // namespace game
