/*
 * Turns the save files on disk into records of runs, challenges, local achievements, key bindings,
 * high scores and settings. A getter that goes to the disk hands ReadRecord a RecordKind and a
 * record part, the piece that tells one file name from another, and ReadRecord picks the current
 * file, the older generation's or a fresh record. LoadCurrentFile then parses the current file,
 * tests its version and runs the CheckRanges overload for its type, and a record that fails any
 * step is replaced by a default one. No getter returns an error, so to the caller a failed load
 * looks like a record never saved.
 */
#include "game/core/FileLoader.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "game/core/Hero.h"
#include "game/core/RecordRangeCheck.h"
#include "game/core/SaveLoad.h"
#include "game/input/HeroInputBuilder.h"
#include "game/items/EquipmentAttributes.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/HighScoreListBuilder.h"
#include "game/progression/SavedChallengesBuilder.h"
#include "game/progression/SavedLocalAchievementsBuilder.h"
#include "game/savedrun/GameSaver.h"
#include "game/savedrun/SavedGameBuilder.h"

namespace game {
namespace {

// Ends the file names of both generations. Current files have SaveLoad::FileExtension in front of
// it, and that alone tells the two apart; with another value here, files already saved would no
// longer be found.
constexpr std::string_view kFileExtension = ".ashcrondel";
// The importer of the older generation's files answers messages on this object; this build
// ships none, so older files lead to fresh records.
constexpr const char* kLegacyHandlerTag = "SavedOldgenMessageHandler";
constexpr const char* kAttemptingToLoad = ". Attempting to load...";

// What one kind of record logs, and what it is called in its files.
struct RecordKind {
  // Serves both as the class the file's root object must have and as the name given to the field
  // reader, so it has to match what the files store.
  std::string_view className;
  std::string_view currentFileText;
  // Empty for a record that has no older file.
  std::string_view legacyFileText;
  // Applies to the line for the current file and to the one for the older file alike.
  bool attemptingToLoadSuffix;
  // Empty for a record that says nothing when it has no file.
  std::string_view noFileText;
};

// The one kind that logs a line when it has no file; the others leave noFileText empty and stay
// silent.
constexpr RecordKind kSavedGame{"SavedGame", "Curgen SavedGame file exists @ ",
                                "Oldgen SavedGame file exists @ ", false,
                                "No SavedGame file found."};
constexpr RecordKind kSavedChallenges{"SavedChallenges", "Curgen SavedChallenges file exists @ ",
                                      "Oldgen SavedChallenges file exists @ ", true, ""};
constexpr RecordKind kSavedLocalAchievements{
    "SavedLocalAchievements", "Curgen SavedLocalAchievements file exists @ ",
    "Oldgen SavedLocalAchievements file exists @ ", true, ""};
constexpr RecordKind kHeroInput{"HeroInput", "Curgen HeroInput file exists @ ",
                                "Oldgen HeroInput file exists @ ", true, ""};
constexpr RecordKind kHighScoreList{"HighScoreList", "Curgen HighScoreList file exists @ ",
                                    "Oldgen HighScoreList file exists @ ", false, ""};
// With legacyFileText empty, ReadRecord never looks for an older file, so the import function
// passed for settings is not called.
constexpr RecordKind kSavedSettings{"SavedSettings", "Curgen SavedSettings file exists @ ", "",
                                    true, ""};

// The ranges the game can hold. Each leaves wide room below the ends of int for what a run
// adds, so no sum or product of a value read from a file can overflow.
constexpr long long kMaxCount = 1'000'000'000;  // chosen: coins, souls, run statistics
constexpr long long kMaxRooms = 1'000'000;      // chosen: far beyond any run
// Also bounds health, base damage and potion quantities and, with a minus sign, the lowest amount
// of a gear attribute.
constexpr long long kMaxPassive = 1'000'000;    // chosen: per cent values and amounts
// Chosen: a monster's health is this times up to four heroes times the tanky factor.
constexpr long long kMaxMonsterStat = 10'000'000;
constexpr long long kMaxSoulGroups = 100;  // chosen: each is an object in the scene
constexpr long long kMaxKittens = 9;       // the basket's kittens; high-score lists 0 to 9
constexpr long long kMaxHeroes = 4;
constexpr long long kMaxItems = 10'000;  // chosen: per list of a hero
constexpr long long kMaxWheelSlot = 1'000;
constexpr double kMaxSeconds = 1e9;       // chosen: thirty years of play
// 1e11 seconds are about 3'169 years, counted from 1970. The bound applies to the timeAchieved
// values of challenges and achievements.
constexpr double kMaxUnixSeconds = 1e11;  // chosen: the year 5138
// The versions this game knows: 1, and 0, which a record written without one reads as.
constexpr int kSavedGameVersion = 1;

// A name that is only the value's own digits counts as no name: a type of 57 whose name comes back
// as "57" is unknown. None is let through first, so its name does not matter.
bool IsKnownChallenge(ChallengeType type) {
  return type == ChallengeType::None ||
         ChallengeManager::ChallengeTypeName(type) != std::to_string(static_cast<int>(type));
}

// Makes a list's length signed, like the limits, so that comparing the two never mixes signed and
// unsigned numbers.
long long Size(const auto& list) {
  return static_cast<long long>(list.size());
}

// A closed list: a saved run with gear of a type missing from it is turned down as a whole, so a
// new attribute that gear can carry must be added here too.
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

// Holds the checks that weapons, shields, hats and outfits share; `at` is the path of the list and
// starts each field name in a report. Nothing here returns at the first bad value: the walk goes
// on, and LoadCurrentFile asks `check` for the verdict once at the end.
void CheckGear(RecordRangeCheck& check, const std::string& at, const SavedWeapon& item) {
  check.Require(at + ".rarity", item.rarity, 0, EquipmentAttributes::kMaxRarity);
  // The range starts one below zero, so an index of -1 passes and -2 does not.
  check.Require(at + ".weaponWheelSlotIndex", item.weaponWheelSlotIndex, -1, kMaxWheelSlot);
  check.Require(at + ".attributes", Size(item.attributes), 0, kMaxItems);
  for (const EquipmentAttribute& attribute : item.attributes) {
    // Amounts may be as far below zero as above it, unlike the hero's savedPassives, which start
    // at 0.
    check.Require(at + ".attributes.amount", attribute.amount, -kMaxPassive, kMaxPassive);
    check.RequireKnown(at + ".attributes.attributeType", static_cast<int>(attribute.attributeType),
                       IsKnownAttributeType(attribute.attributeType));
  }
}

// Gear is named by its text ID.
template <class Gear>
void CheckGearList(RecordRangeCheck& check, const std::string& at, const std::vector<Gear>& list,
                   GameSaver::ItemList kind) {
  check.Require(at, Size(list), 0, kMaxItems);
  // Gear must convert to a SavedWeapon reference for the shared checks and have a textID, which is
  // looked up among the names of `kind`.
  for (const Gear& gear : list) {
    CheckGear(check, at, gear);
    check.RequireKnownName(at + ".textID", gear.textID,
                           GameSaver::KnowsItemName(kind, gear.textID));
  }
}

// Checks one hero. `at` is its place in the run, so bad coins of the second hero are reported
// under "savedHeroes[1].coins".
void CheckRanges(RecordRangeCheck& check, const SavedHero& hero, const std::string& at) {
  // For whole numbers that start at 0; the upper limit is kMaxCount unless the call gives a lower
  // one.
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
  // Only the first entry spells out std::pair: it fixes the element type, and the bare braces
  // after it are converted to that type. Whichever entry stands first has to name it.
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
  count("soulGroups", hero.soulGroups, kMaxSoulGroups);
  const SavedPassives& p = hero.savedPassives;
  // Does not use the count helper, because the field names need the extra "savedPassives" step in
  // their path.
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
    // A potion is looked up by its consumableType, where shields, hats and outfits go by textID.
    check.RequireKnownName(at + ".savedConsumables.consumableType", potion.consumableType,
                           GameSaver::KnowsItemName(ItemList::Consumables, potion.consumableType));
  }
  // Weapons do not go through CheckGearList, because their name is in weaponType and may be
  // missing, while that function insists on a known textID.
  check.Require(at + ".savedWeapons", Size(hero.savedWeapons), 0, kMaxItems);
  for (const SavedWeapon& weapon : hero.savedWeapons) {
    CheckGear(check, at + ".savedWeapons", weapon);
    // A kind without a name (a bow) is saved with none: the resumed run leaves it out.
    if (weapon.weaponType) {
      check.RequireKnownName(at + ".savedWeapons.weaponType", weapon.weaponType,
                             GameSaver::KnowsItemName(ItemList::Weapons, weapon.weaponType));
    }
  }
  CheckGearList(check, at + ".savedShields", hero.savedShields, ItemList::Shields);
  CheckGearList(check, at + ".savedHats", hero.savedHats, ItemList::Hats);
  CheckGearList(check, at + ".savedOutfits", hero.savedOutfits, ItemList::Outfits);
}

// Covers the whole run: its own numbers, its heroes through the overload for SavedHero, and the
// stats of monsters and traps. One `check` gathers the result of them all, so a single bad value
// in one hero costs the whole run, not just that hero.
void CheckRanges(RecordRangeCheck& check, SavedGame& game) {
  // A run saved in the home town, before any room, holds -1.
  check.Require("roomsCleared", game.roomsCleared, -1, kMaxRooms);
  // A floating-point field can hold NaN or infinity, so times go through the finite check, which
  // takes the range as well.
  check.RequireFinite("timeElapsed", game.timeElapsed, 0.0, kMaxSeconds);
  check.RequireKnown("challengeType", static_cast<int>(game.challengeType),
                     IsKnownChallenge(game.challengeType));
  // A run with no heroes passes; one with five does not.
  check.Require("savedHeroes", Size(game.savedHeroes), 0, kMaxHeroes);
  for (size_t i = 0; i < game.savedHeroes.size(); ++i) {
    CheckRanges(check, game.savedHeroes[i], "savedHeroes[" + std::to_string(i) + "]");
  }
  check.Require("roomSequencesCompleted", Size(game.roomSequencesCompleted), 0, kMaxRooms);
  check.Require("roomNumbersToLevelUpEnemyStats", Size(game.roomNumbersToLevelUpEnemyStats), 0,
                kMaxRooms);
  for (int room : game.roomNumbersToLevelUpEnemyStats) {
    check.Require("roomNumbersToLevelUpEnemyStats", room, 0, kMaxRooms);
  }
  // The pairs hold pointers, so no stats are copied. A new monster or trap needs an entry here, or
  // its numbers go into the run unchecked.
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
    // At the limit, 10'000'000 health times four heroes is 40'000'000, which leaves room for a
    // tanky factor of up to 53 below the int maximum of 2'147'483'647.
    check.Require(std::string(field) + ".health", stats->health, 0, kMaxMonsterStat);
    check.Require(std::string(field) + ".damage", stats->damage, 0, kMaxMonsterStat);
  }
  check.Require("numberOfTimesEnemiesHaveLevelledUp", game.numberOfTimesEnemiesHaveLevelledUp, 0,
                kMaxRooms);
}

// An empty list passes. With entries, one bad challenge turns down the whole record, the good ones
// included.
void CheckRanges(RecordRangeCheck& check, SavedChallenges& record) {
  check.Require("savedChallenges", Size(record.savedChallenges), 0, kMaxItems);
  for (const SavedChallenge& challenge : record.savedChallenges) {
    check.RequireKnown("savedChallenges.challengeType", static_cast<int>(challenge.challengeType),
                       IsKnownChallenge(challenge.challengeType));
    check.RequireFinite("savedChallenges.timeAchieved", challenge.timeAchieved, 0.0,
                        kMaxUnixSeconds);
    check.Require("savedChallenges.highestRoomReached", challenge.highestRoomReached, 0, kMaxRooms);
  }
}

void CheckRanges(RecordRangeCheck& check, SavedLocalAchievements& record) {
  check.Require("earnedAchievements", Size(record.earnedAchievements), 0, kMaxItems);
  for (const SavedLocalAchievement& achievement : record.earnedAchievements) {
    check.RequireFinite("earnedAchievements.timeAchieved", achievement.timeAchieved, 0.0,
                        kMaxUnixSeconds);
  }
}

void CheckRanges(RecordRangeCheck& check, HighScoreList& list) {
  check.Require("kittensSacrificed", list.kittensSacrificed, 0, kMaxKittens);
  check.Require("highScores", Size(list.highScores), 0, kMaxItems);
  for (const HighScore& s : list.highScores) {
    // ashcrondelVersion is bounded like the counts beside it; a score is not turned down for
    // coming from another version.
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
    check.Require("highScores.kittensSacrificed", s.kittensSacrificed, 0, kMaxKittens);
  }
}

// Walks the action values from Pause up to ShowWeaponWheel, so it depends on the order of the
// enumerators: an action added outside these two ends needs the loop widened.
void CheckRanges(RecordRangeCheck& check, HeroInput& input) {
  for (int a = static_cast<int>(MimAction::Pause);
       a <= static_cast<int>(MimAction::ShowWeaponWheel); ++a) {
    const HeroInputOption* binding = input.Binding(static_cast<MimAction>(a));
    // An action for which Binding gives no option is passed over and does not count as a failure.
    if (binding) {
      check.Require("keyboardKeyCode", binding->keyboardKeyCode, 0, engine::KeyCode::Last);
    }
  }
  const int type = static_cast<int>(input.playerInputType);
  // WiiU is the upper end of the range, so it has to stay the highest input type; one added after
  // it would make files that use it count as damaged.
  check.Require("playerInputType", type, 0, static_cast<int>(LocalCoopSetupInputType::WiiU));
}

// The settings repair their own values where they are read, field by field.
void CheckRanges(RecordRangeCheck&, SavedSettings&) {}

// A saved run of a version this game does not know is neither used nor written over.
bool IsKnownVersion(const std::string& path, const SavedGame& game) {
  if (game.savedGameVersion == kSavedGameVersion || game.savedGameVersion == 0) return true;
  // A file with version 2, for instance, is held with the text "savedGameVersion 2 is not a
  // version this game knows".
  SaveLoad::HoldFile(path, "savedGameVersion " + std::to_string(game.savedGameVersion) +
                               " is not a version this game knows");
  // Makes LoadCurrentFile hand out a fresh record without reporting the file as damaged.
  return false;
}
// Serves the records that have no version test. For a SavedGame the plain function above is
// chosen, because a non-template wins over a template on an equal match.
template <class R>
bool IsKnownVersion(const std::string&, const R&) {
  return true;
}

// For SavedChallenges the line is "Curgen SavedChallenges file exists @ ", the path and ".
// Attempting to load..."; for SavedGame it ends with the path.
void LogFileText(std::string_view text, const std::string& path, const RecordKind& kind) {
  engine::Log(std::string(text) + path + (kind.attemptingToLoadSuffix ? kAttemptingToLoad : ""));
}

// A current file that exists: its record, or a fresh one when it cannot be read or holds
// something else (then it is also kept beside as damaged).
template <class R>
R LoadCurrentFile(const std::string& path, const RecordKind& kind) {
  // The steps below need a parsed root, so an empty result ends the load here, with no damage
  // report from this function.
  const std::optional<engine::nrbf::Value> root = SaveLoad::LoadFile(path);
  if (!root) return R();
  engine::nrbf::FieldReader in(*root, std::string(kind.className));
  R record;
  // Fields are read only when the root has the expected class. Either failure stays in the reader,
  // so the one test below covers both.
  if (in.ExpectClass(kind.className).ok()) ReadFields(in, record);
  if (!in.ok()) {
    SaveLoad::ReportDamagedFile(path, in.error());
    // Returns a new record rather than `record`, which may be half filled when a field fails.
    return R();
  }
  // Has to come before the ranges: a run of another version may hold values outside these limits
  // and would then be reported as damaged instead of held.
  if (!IsKnownVersion(path, record)) return R();
  RecordRangeCheck check(path);
  // R picks the overload, so a new kind of record needs a CheckRanges of its own, if only an empty
  // one like that of SavedSettings.
  CheckRanges(check, record);
  if (!check.ok()) {
    SaveLoad::ReportDamagedFile(path, check.failure());
    return R();
  }
  return record;
}

// The current file when there is one, else the older generation's through `importLegacy`,
// else a fresh record. A damaged current file does not fall back on the older one: that
// would bring back a record older than what the player last saw.
template <class R, class ImportFn>
R ReadRecord(const RecordKind& kind, std::string_view recordPart, ImportFn importLegacy) {
  const std::string current = FileLoader::CurrentPath(recordPart);
  // Comes before the existence test, because that test settles which source is used; a current
  // file that appeared after it would be missed.
  SaveLoad::FinishSaves(current);
  // Something else in the file's place (a folder) is read as a damaged file, and moved aside.
  if (engine::Files::AnythingAt(current)) {
    LogFileText(kind.currentFileText, current, kind);
    return LoadCurrentFile<R>(current, kind);
  }
  if (!kind.legacyFileText.empty()) {
    const std::string legacy = FileLoader::LegacyPath(recordPart);
    if (engine::Files::Exists(legacy)) {
      LogFileText(kind.legacyFileText, legacy, kind);
      // An imported record is returned as it comes; the version and range tests belong to
      // LoadCurrentFile and apply to current files only.
      return importLegacy(legacy);
    }
  }
  // Reached only when there is neither a current file nor an older one to import.
  if (!kind.noFileText.empty()) engine::Log(std::string(kind.noFileText));
  return R();
}

// Asks the older generation's importer for a record and takes it from the record kind's
// builder; a fresh record when either is missing or the importer made nothing.
template <class Builder, class R>
R ImportLegacy(const engine::Ref<Builder>& builder, std::optional<R> Builder::*record,
               std::string_view message, const engine::MessageArg& argument) {
  engine::GameObject* handler = engine::GameObject::FindWithTag(kLegacyHandlerTag);
  if (!handler) return R();
  // A record left by an earlier import (another kittens count, another player) must not
  // pass for this file's.
  if (builder) (builder.get()->*record).reset();
  // The answer comes back through the builder, not as a return value, and is read right after this
  // call, so the handler has to finish its import before SendMessage returns.
  handler->SendMessage(message, argument);
  if (!builder || !(builder.get()->*record)) return R();
  // Returns a copy. The builder still holds its record afterwards, which is why the next import
  // starts by clearing it.
  return *(builder.get()->*record);
}

}  // namespace

// One player gives "/SavedGame_1Player", two give "/SavedGame_2Players".
std::string FileLoader::SavedGameRecordPart(int players) {
  return "/SavedGame_" + std::to_string(players) + (players == 1 ? "Player" : "Players");
}

// Player 2 gives "/HeroInput_Player2".
std::string FileLoader::HeroInputRecordPart(int playerNumber) {
  return "/HeroInput_Player" + std::to_string(playerNumber);
}

// Three kittens give "/HighScoreList_KittensSacrificed_3".
std::string FileLoader::HighScoreListRecordPart(int kittensSacrificed) {
  return "/HighScoreList_KittensSacrificed_" + std::to_string(kittensSacrificed);
}

// Joins the save path, the record part, a dot, SaveLoad::FileExtension and kFileExtension, which
// brings its own dot. No slash is added, so the part has to begin with one, as those built above
// do.
std::string FileLoader::CurrentPath(std::string_view recordPart) {
  return GameSaver::GetSavePath() + std::string(recordPart) + "." +
         std::string(SaveLoad::FileExtension) + std::string(kFileExtension);
}

// The same name without the SaveLoad extension, so files of both generations can lie side by side
// in one folder.
std::string FileLoader::LegacyPath(std::string_view recordPart) {
  return GameSaver::GetSavePath() + std::string(recordPart) + std::string(kFileExtension);
}

// The number of players chooses the file, so a solo run and a run for two are kept apart.
// DataClass gives a default record without looking at the disk.
SavedGame FileLoader::GetSavedGame(int players, DataLocation location) {
  engine::Log("Attempting to get saved game...");
  if (location == DataLocation::DataClass) return SavedGame();
  return ReadRecord<SavedGame>(
      kSavedGame, SavedGameRecordPart(players), [players](const std::string& legacy) {
        // This importer message carries two strings, such as "2" and the older file's path; the
        // other kinds send the path alone.
        return ImportLegacy(SavedGameBuilder::Global, &SavedGameBuilder::savedGame, "GetSavedGame",
                            std::vector<std::string>{std::to_string(players), legacy});
      });
}

// The record part is fixed, so one file serves whatever the number of players. DataClass skips the
// disk, as for a saved run.
SavedChallenges FileLoader::GetSavedChallenges(DataLocation location) {
  if (location == DataLocation::DataClass) return SavedChallenges();
  return ReadRecord<SavedChallenges>(
      kSavedChallenges, ChallengesRecordPart, [](const std::string& legacy) {
        return ImportLegacy(SavedChallengesBuilder::Global,
                            &SavedChallengesBuilder::savedChallenges, "GetSavedChallenges", legacy);
      });
}

// Has no location parameter, so it goes to the disk on every call.
SavedLocalAchievements FileLoader::GetSavedLocalAchievements() {
  return ReadRecord<SavedLocalAchievements>(
      kSavedLocalAchievements, LocalAchievementsRecordPart, [](const std::string& legacy) {
        return ImportLegacy(SavedLocalAchievementsBuilder::Global,
                            &SavedLocalAchievementsBuilder::savedLocalAchievements,
                            "GetSavedLocalAchievements", legacy);
      });
}

// Bindings are filed by player number, so the hero must have its number before this call, or
// another player's file is read.
HeroInput FileLoader::GetHeroInput(const Hero& hero) {
  return ReadRecord<HeroInput>(
      kHeroInput, HeroInputRecordPart(hero.player.number), [](const std::string& legacy) {
        return ImportLegacy(HeroInputBuilder::Global, &HeroInputBuilder::heroInput, "GetHeroInput",
                            legacy);
      });
}

// Each number of sacrificed kittens has a list and a file of its own. The importer is not told the
// number, only the path that contains it.
HighScoreList FileLoader::GetHighScoreList(int kittensSacrificed, DataLocation location) {
  if (location == DataLocation::DataClass) return HighScoreList();
  return ReadRecord<HighScoreList>(
      kHighScoreList, HighScoreListRecordPart(kittensSacrificed), [](const std::string& legacy) {
        return ImportLegacy(HighScoreListBuilder::Global, &HighScoreListBuilder::highScoreList,
                            "GetHighScoreList", legacy);
      });
}

// Starts from default settings and replaces them only for Disk. The lambda is there because
// ReadRecord requires an import function.
SavedSettings FileLoader::GetSavedSettings(DataLocation location) {
  SavedSettings settings;
  if (location == DataLocation::Disk) {
    settings = ReadRecord<SavedSettings>(kSavedSettings, SavedSettingsRecordPart,
                                         [](const std::string&) { return SavedSettings(); });
  }
  // Set after the read, so it overrides what the file holds: callers get false from either
  // location.
  settings.allowBlood = false;
  return settings;
}

}  // namespace game
