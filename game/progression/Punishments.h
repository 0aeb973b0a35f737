#pragma once

#include "engine/core/Ref.h"
#include "game/progression/PunishmentType.h"

namespace game {

class Punisher;
class Punishment;

// The run's punishments, as every class that changes a rule asks them. Each query holds only
// once the Punisher has restored the player's choice (areEnabled) and its flag is set.
class Punishments {
 public:
  // The owner, whose list the active count is taken from.
  engine::Ref<Punisher> punisher;
  bool areEnabled = false;

  bool enemiesAttackTwiceAsFast = false;
  bool enemiesDealDoubleDamage = false;
  bool healthRegenIsNulled = false;
  bool itemRaritiesForcedToBasic = false;
  bool noAntiStunPotions = false;
  bool noHealingPotions = false;
  bool noCoinsFromSlainEnemies = false;
  bool noHealingFromLadyAshcrondel = false;
  bool noHealthGlobesFromSlainEnemies = false;
  bool noHeartsFromSlainEnemies = false;
  bool noMerchants = false;
  bool noTreasureChests = false;
  bool resistancesAreNulled = false;
  bool roomsContainDoubleEnemies = false;
  bool noRedLevelUpVials = false;
  bool noGreenLevelUpVials = false;
  bool noPurpleLevelUpVials = false;

  // The entries of the owner's list that are on; shown on the HUD and the death screen.
  int activeCount = 0;
  // Set while the Punisher restores the stored choice, which need not be written back.
  bool dontSavePrefs = false;

  bool EnemiesAttackTwiceAsFast() const { return areEnabled && enemiesAttackTwiceAsFast; }
  bool EnemiesDealDoubleDamage() const { return areEnabled && enemiesDealDoubleDamage; }
  bool HealthRegenIsNulled() const { return areEnabled && healthRegenIsNulled; }
  bool ItemRaritiesForcedToBasic() const { return areEnabled && itemRaritiesForcedToBasic; }
  bool NoAntiStunPotions() const { return areEnabled && noAntiStunPotions; }
  bool NoHealingPotions() const { return areEnabled && noHealingPotions; }
  bool NoCoinsFromSlainEnemies() const { return areEnabled && noCoinsFromSlainEnemies; }
  bool NoHealingFromLadyAshcrondel() const { return areEnabled && noHealingFromLadyAshcrondel; }
  bool NoHealthGlobesFromSlainEnemies() const {
    return areEnabled && noHealthGlobesFromSlainEnemies;
  }
  bool NoHeartsFromSlainEnemies() const { return areEnabled && noHeartsFromSlainEnemies; }
  bool NoMerchants() const { return areEnabled && noMerchants; }
  bool NoTreasureChests() const { return areEnabled && noTreasureChests; }
  bool ResistancesAreNulled() const { return areEnabled && resistancesAreNulled; }
  bool RoomsContainDoubleEnemies() const { return areEnabled && roomsContainDoubleEnemies; }
  bool NoRedLevelUpVials() const { return areEnabled && noRedLevelUpVials; }
  bool NoGreenLevelUpVials() const { return areEnabled && noGreenLevelUpVials; }
  bool NoPurpleLevelUpVials() const { return areEnabled && noPurpleLevelUpVials; }

  // Copies the entry's choice into its flag, stores it and recounts the active entries.
  void TogglePunishment(const Punishment& entry);
  // The flag of a type; none for a value outside the list.
  bool* FlagFor(PunishmentType type);
};

}  // namespace game
