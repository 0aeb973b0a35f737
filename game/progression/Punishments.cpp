/*
 * Keeps the flags of the run's punishments in step with the Punisher's list entries. FlagFor turns
 * a type into the address of its flag, and TogglePunishment writes the entry's state there and to
 * the preferences, then recounts the active entries through the link to the Punisher.
 */
#include "game/progression/Punishments.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishment.h"

namespace game {

// A type outside the enumeration, such as the zero of a default-made entry, gives null, and
// TogglePunishment then leaves the flags alone.
bool* Punishments::FlagFor(PunishmentType type) {
  switch (type) {
    case PunishmentType::EnemiesAttackTwiceAsFast:
      return &enemiesAttackTwiceAsFast;
    case PunishmentType::EnemiesDealDoubleDamage:
      return &enemiesDealDoubleDamage;
    case PunishmentType::HealthRegenIsNulled:
      return &healthRegenIsNulled;
    case PunishmentType::ItemRaritiesForcedToBasic:
      return &itemRaritiesForcedToBasic;
    case PunishmentType::NoAntiStunPotions:
      return &noAntiStunPotions;
    case PunishmentType::NoHealingPotions:
      return &noHealingPotions;
    case PunishmentType::NoCoinsFromSlainEnemies:
      return &noCoinsFromSlainEnemies;
    case PunishmentType::NoHealingFromLadyAshcrondel:
      return &noHealingFromLadyAshcrondel;
    case PunishmentType::NoHealthGlobesFromSlainEnemies:
      return &noHealthGlobesFromSlainEnemies;
    case PunishmentType::NoHeartsFromSlainEnemies:
      return &noHeartsFromSlainEnemies;
    case PunishmentType::NoMerchants:
      return &noMerchants;
    case PunishmentType::NoTreasureChests:
      return &noTreasureChests;
    case PunishmentType::ResistancesAreNulled:
      return &resistancesAreNulled;
    case PunishmentType::RoomsContainDoubleEnemies:
      return &roomsContainDoubleEnemies;
    case PunishmentType::NoRedLevelUpVials:
      return &noRedLevelUpVials;
    case PunishmentType::NoGreenLevelUpVials:
      return &noGreenLevelUpVials;
    case PunishmentType::NoPurpleLevelUpVials:
      return &noPurpleLevelUpVials;
    default:
      return nullptr;
  }
}

// Copies the entry's state and does not flip it, so the caller must change isEnabled first.
void Punishments::TogglePunishment(const Punishment& entry) {
  if (bool* flag = FlagFor(entry.type)) *flag = entry.isEnabled;
  engine::PlayerPrefs::SetInt(entry.prefName, entry.isEnabled ? 1 : 0);
  if (!dontSavePrefs) PlayerPrefsManager::SavePlayerPrefs();
  // Counted afresh, so toggling the same entry twice can't count it double; without a linked
  // Punisher the count is zero.
  activeCount = 0;
  if (const Punisher* owner = punisher.get()) {
    for (const Punishment& p : owner->punishments) {
      if (p.isEnabled) ++activeCount;
    }
  }
}

}  // namespace game
