/*
 * Decides whether a record just read from a save file holds numbers and names the game can work
 * with. Each CheckRanges overload walks one kind of record and reports to the RecordRangeCheck
 * handed to it, which gathers the verdict; the record itself is left unchanged. A saved run is
 * followed from its own fields into its heroes and from there into their gear, and the field path
 * grows as a text prefix on the way. The game's tables are asked only through RecordNames.
 */
#include "game/core/saves/RecordRanges.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "game/core/saves/RecordRangeCheck.h"
#include "game/core/saves/SavedSettings.h"
#include "game/input/HeroInput.h"
#include "game/items/EquipmentAttributes.h"
#include "game/progression/HighScoreList.h"
#include "game/progression/SavedChallenges.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/savedrun/SavedGame.h"

namespace game {
namespace {

// The ranges the game can hold. Each leaves wide room below the ends of int for what a run
// adds, so no sum or product of a value read from a file can overflow.
constexpr long long kMaxCount = 1'000'000'000;  // chosen: coins, souls, run statistics
// Besides room numbers, this bounds the lengths of a run's two room lists and the count of enemy
// level-ups.
constexpr long long kMaxRooms = 1'000'000;      // chosen: far beyond any run
// Also the ceiling for a hero's health and base damage, for potion quantities, and, in both
// directions, for the attribute amounts on gear.
constexpr long long kMaxPassive = 1'000'000;    // chosen: per cent values and amounts
// Chosen: a monster's health is this times up to four heroes times the tanky factor.
constexpr long long kMaxMonsterStat = 10'000'000;
constexpr long long kMaxSoulGroups = 100;  // chosen: each is an object in the scene
constexpr long long kMaxKittens = 9;       // the basket's kittens; high-score lists 0 to 9
constexpr long long kMaxHeroes = 4;
constexpr long long kMaxItems = 10'000;  // chosen: per list of a hero
// The highest slot index accepted; the checks that use it start at -1, not at 0.
constexpr long long kMaxWheelSlot = 1'000;
constexpr double kMaxSeconds = 1e9;       // chosen: thirty years of play
constexpr double kMaxUnixSeconds = 1e11;  // chosen: the year 5138

// Gives the length as a signed number, the type Require compares and prints.
long long Size(const auto& list) {
  return static_cast<long long>(list.size());
}

// True for the attribute kinds that saved gear may carry. The list is closed: a kind missing from
// it makes the whole record unusable, so a new kind that gear can be saved with has to be added
// here as well.
bool IsKnownAttributeType(EquipmentAttributeType type) {
  using enum EquipmentAttributeType;
  constexpr EquipmentAttributeType kCarried[] = {BaseDamage,
                                                 CritChance,
                                                 MaxHealth,
                                                 MovementSpeed,
                                                 AllResistances,
                                                 AcidResistance,
                                                 FireResistance,
                                                 LightningResistance,
                                                 PhysicalResistance,
                                                 ExplosionDamage,
                                                 HealthRegen,
                                                 ExtraCoins,
                                                 ExtraHealthDropChance,
                                                 ExtraSouls,
                                                 ReducedStunDuration,
                                                 HealthOnHit,
                                                 MeleeDamage,
                                                 HealthOnKill,
                                                 AxeDamage,
                                                 EmeraldDaggerDamage,
                                                 FlamethrowerDamage,
                                                 GrenadeDamage,
                                                 IceWandDamage,
                                                 KatanaDamage,
                                                 RocketLauncherDamage,
                                                 SpikedClubDamage,
                                                 BowDamage};
  return std::find(std::begin(kCarried), std::end(kCarried), type) != std::end(kCarried);
}

// The checks that weapons, shields, hats and outfits have in common. What names the item is left
// to the caller, because weapons go by weaponType and the other gear by textID. `at` is the path
// of the list, so the warnings name the list and the field but not the entry.
void CheckGear(RecordRangeCheck& check, const std::string& at, const SavedWeapon& item) {
  check.Require(at + ".rarity", item.rarity, 0, EquipmentAttributes::kMaxRarity);
  check.Require(at + ".weaponWheelSlotIndex", item.weaponWheelSlotIndex, -1, kMaxWheelSlot);
  check.Require(at + ".attributes", Size(item.attributes), 0, kMaxItems);
  for (const EquipmentAttribute& attribute : item.attributes) {
    // An amount may be negative, down to -1'000'000, unlike a hero's savedPassives, which start at
    // 0.
    check.Require(at + ".attributes.amount", attribute.amount, -kMaxPassive, kMaxPassive);
    // The number in the file may match no enumerator, so it is passed on as an int and the warning
    // can show it as it was read.
    check.RequireKnown(at + ".attributes.attributeType", static_cast<int>(attribute.attributeType),
                       IsKnownAttributeType(attribute.attributeType));
  }
}

// Gear is named by its text ID.
template <class Gear>
void CheckGearList(RecordRangeCheck& check, const std::string& at, const std::vector<Gear>& list,
                   GameSaver::ItemList kind, const RecordNames& names) {
  // A list that is too long makes the record unusable but is still walked, so its entries get
  // their own warnings too.
  check.Require(at, Size(list), 0, kMaxItems);
  for (const Gear& gear : list) {
    CheckGear(check, at, gear);
    // The name is looked up among the items of this list's own kind: a hat's textID has to be
    // known as a hat.
    check.RequireKnownName(at + ".textID", gear.textID, names.knowsItem(kind, gear.textID));
  }
}

// Checks one hero of a run. `at` carries the hero's place, so with "savedHeroes[1]" a bad coin
// count is reported as "savedHeroes[1].coins".
void CheckHero(RecordRangeCheck& check, const SavedHero& hero, const std::string& at,
               const RecordNames& names) {
  // For amounts that cannot be negative. Without a ceiling of its own a field gets 1'000'000'000,
  // which leaves 1'147'483'647 below the end of a 32-bit int for what the resumed run adds.
  const auto count = [&](const char* field, int value, long long high = kMaxCount) {
    check.Require(at + "." + field, value, 0, high);
  };
  count("baseDamage", hero.baseDamage, kMaxPassive);
  count("smallKeys", hero.smallKeys);
  count("health", hero.health, kMaxPassive);
  count("maxHealth", hero.maxHealth, kMaxPassive);
  count("kittensSacrificed", hero.kittensSacrificed, kMaxKittens);
  count("eventsCompleted", hero.eventsCompleted);
  count("coins", hero.coins);
  count("souls", hero.souls);
  count("maxSouls", hero.maxSouls);
  // Only the first entry spells out std::pair: it fixes the element type, a field name with its
  // value, and the braced entries after it convert to that type. The other tables of this kind
  // below work the same way.
  for (const auto& [field, value] : {std::pair{"jumps", hero.jumps},
                                     {"coinsEarned", hero.coinsEarned},
                                     {"coinsSpent", hero.coinsSpent},
                                     {"enemiesSlain", hero.enemiesSlain},
                                     {"treasureChestsOpened", hero.treasureChestsOpened},
                                     {"damageTaken", hero.damageTaken},
                                     {"damageDealt", hero.damageDealt},
                                     {"attacksPerformed", hero.attacksPerformed},
                                     {"healthRecovered", hero.healthRecovered},
                                     {"shieldBlocks", hero.shieldBlocks},
                                     {"itemsGainedFromChests", hero.itemsGainedFromChests},
                                     {"itemsPurchased", hero.itemsPurchased},
                                     {"itemsSold", hero.itemsSold},
                                     {"soulsEarned", hero.soulsEarned},
                                     {"soulGroupsTurnedIn", hero.soulGroupsTurnedIn}}) {
    count(field, value);
  }
  // Held to 100, while soulGroupsTurnedIn above is a mere statistic and may go up to the general
  // ceiling.
  count("soulGroups", hero.soulGroups, kMaxSoulGroups);
  const SavedPassives& p = hero.savedPassives;
  for (const auto& [field, value] : {std::pair{"critChance", p.critChance},
                                     {"extraCoins", p.extraCoins},
                                     {"extraHealthDropChance", p.extraHealthDropChance},
                                     {"extraSouls", p.extraSouls},
                                     {"reducedStunDuration", p.reducedStunDuration},
                                     {"acidResistance", p.acidResistance},
                                     {"fireResistance", p.fireResistance},
                                     {"lightningResistance", p.lightningResistance},
                                     {"physicalResistance", p.physicalResistance},
                                     {"resistAll", p.resistAll},
                                     {"healthRegen", p.healthRegen},
                                     {"healthOnKill", p.healthOnKill}}) {
    check.Require(at + ".savedPassives." + field, value, 0, kMaxPassive);
  }
  using ItemList = GameSaver::ItemList;
  check.Require(at + ".savedConsumables", Size(hero.savedConsumables), 0, kMaxItems);
  for (const SavedConsumable& potion : hero.savedConsumables) {
    check.Require(at + ".savedConsumables.quantity", potion.quantity, 0, kMaxPassive);
    check.Require(at + ".savedConsumables.weaponWheelSlotIndex", potion.weaponWheelSlotIndex, -1,
                  kMaxWheelSlot);
    // Every potion's name is looked up, even a missing one; only a weapon's kind, below, may be
    // absent.
    check.RequireKnownName(at + ".savedConsumables.consumableType", potion.consumableType,
                           names.knowsItem(ItemList::Consumables, potion.consumableType));
  }
  // Weapons do not go through CheckGearList, since they are known by weaponType, which may be
  // null, and not by textID.
  check.Require(at + ".savedWeapons", Size(hero.savedWeapons), 0, kMaxItems);
  for (const SavedWeapon& weapon : hero.savedWeapons) {
    CheckGear(check, at + ".savedWeapons", weapon);
    // A kind without a name (a bow) is saved with none: the resumed run leaves it out.
    if (weapon.weaponType) {
      // Reached only with a name present, so a name the game does not know still makes the record
      // unusable, while a null one passes.
      check.RequireKnownName(at + ".savedWeapons.weaponType", weapon.weaponType,
                             names.knowsItem(ItemList::Weapons, weapon.weaponType));
    }
  }
  CheckGearList(check, at + ".savedShields", hero.savedShields, ItemList::Shields, names);
  CheckGearList(check, at + ".savedHats", hero.savedHats, ItemList::Hats, names);
  CheckGearList(check, at + ".savedOutfits", hero.savedOutfits, ItemList::Outfits, names);
}

}  // namespace

// Checks a saved run. No value here falls back on a default, so a single bad one, even deep in a
// hero's gear, makes the whole run unusable.
void CheckRanges(RecordRangeCheck& check, SavedGame& game, const RecordNames& names) {
  // A run saved in the home town, before any room, holds -1.
  check.Require("roomsCleared", game.roomsCleared, -1, kMaxRooms);
  check.RequireFinite("timeElapsed", game.timeElapsed, 0.0, kMaxSeconds);
  check.RequireKnown("challengeType", static_cast<int>(game.challengeType),
                     names.knowsChallenge(game.challengeType));
  // No heroes at all is accepted, and so are up to four.
  check.Require("savedHeroes", Size(game.savedHeroes), 0, kMaxHeroes);
  for (size_t i = 0; i < game.savedHeroes.size(); ++i) {
    CheckHero(check, game.savedHeroes[i], "savedHeroes[" + std::to_string(i) + "]", names);
  }
  check.Require("roomSequencesCompleted", Size(game.roomSequencesCompleted), 0, kMaxRooms);
  check.Require("roomNumbersToLevelUpEnemyStats", Size(game.roomNumbersToLevelUpEnemyStats), 0,
                kMaxRooms);
  for (int room : game.roomNumbersToLevelUpEnemyStats) {
    // Each entry is reported under the list's own name, so a warning shows the bad room number but
    // not its position.
    check.Require("roomNumbersToLevelUpEnemyStats", room, 0, kMaxRooms);
  }
  // The table holds pointers, so the stats are read in place and not copied into the pairs. Traps
  // are held to the same limits as monsters.
  for (const auto& [field, stats] : {std::pair{"archerStats", &game.archerStats},
                                     {"conductorStats", &game.conductorStats},
                                     {"fireMageStats", &game.fireMageStats},
                                     {"ogreStats", &game.ogreStats},
                                     {"zaerieStats", &game.zaerieStats},
                                     {"leaperStats", &game.leaperStats},
                                     {"flailKnightStats", &game.flailKnightStats},
                                     {"feelerStats", &game.feelerStats},
                                     {"bloatStats", &game.bloatStats},
                                     {"hydraStats", &game.hydraStats},
                                     {"didorStats", &game.didorStats},
                                     {"biggunsStats", &game.biggunsStats},
                                     {"poisonTrapStats", &game.poisonTrapStats},
                                     {"spikeTrapStats", &game.spikeTrapStats},
                                     {"pinwheelStats", &game.pinwheelStats}}) {
    // At the ceiling, 10'000'000 times four heroes is 40'000'000, which a further factor of up to
    // 53 still keeps within a 32-bit int.
    check.Require(std::string(field) + ".health", stats->health, 0, kMaxMonsterStat);
    check.Require(std::string(field) + ".damage", stats->damage, 0, kMaxMonsterStat);
  }
  check.Require("numberOfTimesEnemiesHaveLevelledUp", game.numberOfTimesEnemiesHaveLevelledUp, 0,
                kMaxRooms);
}

// Checks the challenge records; an empty list passes.
void CheckRanges(RecordRangeCheck& check, SavedChallenges& record, const RecordNames& names) {
  check.Require("savedChallenges", Size(record.savedChallenges), 0, kMaxItems);
  for (const SavedChallenge& challenge : record.savedChallenges) {
    check.RequireKnown("savedChallenges.challengeType", static_cast<int>(challenge.challengeType),
                       names.knowsChallenge(challenge.challengeType));
    check.RequireFinite("savedChallenges.timeAchieved", challenge.timeAchieved, 0.0,
                        kMaxUnixSeconds);
    // Starts at 0, whereas roomsCleared of a saved run may also be -1.
    check.Require("savedChallenges.highestRoomReached", challenge.highestRoomReached, 0, kMaxRooms);
  }
}

void CheckRanges(RecordRangeCheck& check, SavedLocalAchievements& record, const RecordNames&) {
  check.Require("earnedAchievements", Size(record.earnedAchievements), 0, kMaxItems);
  for (const SavedLocalAchievement& achievement : record.earnedAchievements) {
    check.RequireFinite("earnedAchievements.timeAchieved", achievement.timeAchieved, 0.0,
                        kMaxUnixSeconds);
  }
}

// Checks one high-score list, first its own kittens count and then each score in it.
void CheckRanges(RecordRangeCheck& check, HighScoreList& list, const RecordNames&) {
  check.Require("kittensSacrificed", list.kittensSacrificed, 0, kMaxKittens);
  check.Require("highScores", Size(list.highScores), 0, kMaxItems);
  for (const HighScore& s : list.highScores) {
    for (const auto& [field, value] : {std::pair{"enemiesSlain", s.enemiesSlain},
                                       {"soulsAcquired", s.soulsAcquired},
                                       {"roomsCleared", s.roomsCleared},
                                       {"secondsPlayed", s.secondsPlayed},
                                       {"eventsCompleted", s.eventsCompleted},
                                       {"weaponsObtained", s.weaponsObtained},
                                       {"punishmentsActivated", s.punishmentsActivated},
                                       {"coinsLeftover", s.coinsLeftover},
                                       {"ashcrondelVersion", s.ashcrondelVersion}}) {
      check.Require(std::string("highScores.") + field, value, 0, kMaxCount);
    }
    // Kept out of the table above because its ceiling is 9, not the general one.
    check.Require("highScores.kittensSacrificed", s.kittensSacrificed, 0, kMaxKittens);
  }
}

// Checks a player's bindings. The loop goes by the numeric order of MimAction, so only actions
// numbered from Pause to ShowWeaponWheel are looked at; a new action has to lie between them to be
// checked.
void CheckRanges(RecordRangeCheck& check, HeroInput& input, const RecordNames&) {
  for (int a = static_cast<int>(MimAction::Pause);
       a <= static_cast<int>(MimAction::ShowWeaponWheel); ++a) {
    const HeroInputOption* binding = input.Binding(static_cast<MimAction>(a));
    // An action without a binding is passed over and does not count against the record.
    if (binding) {
      check.Require("keyboardKeyCode", binding->keyboardKeyCode, 0, engine::KeyCode::Last);
    }
  }
  // An enum filled from a file can hold a number that none of its names has, so it is compared as
  // an int, with WiiU as the highest value accepted.
  const int type = static_cast<int>(input.playerInputType);
  check.Require("playerInputType", type, 0, static_cast<int>(LocalCoopSetupInputType::WiiU));
}

// Tests nothing, so ok() stays true for settings. The overload has to exist because
// LoadCurrentFile calls CheckRanges for every kind of record and would not compile for
// SavedSettings without it.
void CheckRanges(RecordRangeCheck&, SavedSettings&, const RecordNames&) {}

}  // namespace game
