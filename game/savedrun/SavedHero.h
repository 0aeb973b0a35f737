#pragma once

#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/savedrun/SavedConsumable.h"
#include "game/savedrun/SavedHat.h"
#include "game/savedrun/SavedOutfit.h"
#include "game/savedrun/SavedPassives.h"
#include "game/savedrun/SavedShield.h"
#include "game/savedrun/SavedWeapon.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One hero of a saved run: 25 counters, then what the hero owns.
class SavedHero {
 public:
  int baseDamage = 0;
  int smallKeys = 0;
  int health = 0;
  // Without the part that worn gear adds.
  int maxHealth = 0;
  int kittensSacrificed = 0;
  int eventsCompleted = 0;
  int coins = 0;
  int souls = 0;
  int maxSouls = 0;

  // The run statistics.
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

  int soulGroupsTurnedIn = 0;
  // How many soul groups were waiting; that many are made again on restore.
  int soulGroups = 0;

  SavedPassives savedPassives;
  std::vector<SavedConsumable> savedConsumables;
  std::vector<SavedWeapon> savedWeapons;
  std::vector<SavedShield> savedShields;
  std::vector<SavedHat> savedHats;
  std::vector<SavedOutfit> savedOutfits;
};

engine::nrbf::Value ToValue(const SavedHero& hero);
void ReadFields(engine::nrbf::FieldReader& in, SavedHero& hero);

}  // namespace game
