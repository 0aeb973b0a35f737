/*
 * Keeps the list of challenges with the player's bests, and a separate copy of the one being
 * played. Awake builds the list from a fixed table and lays the saved bests over it. During a run
 * RecordRoomReached raises the copy, and SaveToDisk merges the copy into the list before writing
 * the list out. Totals and breadcrumbs are computed from the list alone, so they show a new best
 * only after that merge.
 */
#include "game/progression/ChallengeManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/EquipmentAttributes.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/story/RhinoCat.h"

namespace game {
namespace {

constexpr const char* kManagerTag = tags::kChallengeManager;
constexpr const char* kChallengeModeMarker = tags::kChallengeModeIsActive;
constexpr const char* kBreadcrumbSeparator = "  –  ";
// A completion time below this means not completed.
constexpr double kCompletedAfter = 1.0;

// Decides only the title colour of a challenge.
enum class Group { General, Weapon, Enemy, Trap };

// The text ids come from idPart and the platform board id from typeName. They are separate because
// they can differ: "100Health" gives "Challenge_100Health_Title", while its board is
// "Challenge_OneHundredHealthChallenge".
struct ChallengeRow {
  const char* idPart;
  ChallengeType type;
  const char* typeName;
  Group group;
  int storeBoardIndex;
};

// The list order is the menu's order. Each platform board id is "Challenge_" and the type's
// name, as in "Challenge_AcidTrapChallenge".
constexpr ChallengeRow kChallenges[] = {
    {"AcidTrap", ChallengeType::AcidTrapChallenge, "AcidTrapChallenge", Group::Trap, 27},
    {"Spike", ChallengeType::SpikeChallenge, "SpikeChallenge", Group::Trap, 28},
    {"Archer", ChallengeType::ArcherChallenge, "ArcherChallenge", Group::Enemy, 20},
    {"Bloat", ChallengeType::BloatChallenge, "BloatChallenge", Group::Enemy, 32},
    {"Conductor", ChallengeType::ConductorChallenge, "ConductorChallenge", Group::Enemy, 21},
    {"Feeler", ChallengeType::FeelerChallenge, "FeelerChallenge", Group::Enemy, 31},
    {"FireMage", ChallengeType::FireMageChallenge, "FireMageChallenge", Group::Enemy, 22},
    {"FlailKnight", ChallengeType::FlailKnightChallenge, "FlailKnightChallenge", Group::Enemy, 23},
    {"Leaper", ChallengeType::LeaperChallenge, "LeaperChallenge", Group::Enemy, 24},
    {"Ogre", ChallengeType::OgreChallenge, "OgreChallenge", Group::Enemy, 25},
    {"Zaerie", ChallengeType::ZaerieChallenge, "ZaerieChallenge", Group::Enemy, 26},
    {"Axe", ChallengeType::AxeChallenge, "AxeChallenge", Group::Weapon, 12},
    {"EmeraldDagger", ChallengeType::EmeraldDaggerChallenge, "EmeraldDaggerChallenge",
     Group::Weapon, 13},
    {"Flamethrower", ChallengeType::FlamethrowerChallenge, "FlamethrowerChallenge", Group::Weapon,
     14},
    {"Grenade", ChallengeType::GrenadeChallenge, "GrenadeChallenge", Group::Weapon, 15},
    {"IceWand", ChallengeType::IceWandChallenge, "IceWandChallenge", Group::Weapon, 16},
    {"Katana", ChallengeType::KatanaChallenge, "KatanaChallenge", Group::Weapon, 17},
    {"RocketLauncher", ChallengeType::RocketLauncherChallenge, "RocketLauncherChallenge",
     Group::Weapon, 18},
    {"SpikedClub", ChallengeType::SpikedClubChallenge, "SpikedClubChallenge", Group::Weapon, 19},
    {"100Health", ChallengeType::OneHundredHealthChallenge, "OneHundredHealthChallenge",
     Group::General, 8},
    {"DoubleSpeed", ChallengeType::DoubleSpeedChallenge, "DoubleSpeedChallenge", Group::General, 9},
    {"Elite", ChallengeType::EliteChallenge, "EliteChallenge", Group::General, 10},
    {"Shield", ChallengeType::ShieldChallenge, "ShieldChallenge", Group::General, 30},
    {"Stunnable", ChallengeType::StunnableChallenge, "StunnableChallenge", Group::General, 11},
};

bool CheatsWereUsed(const Hero* hero) {
  return DevConsole::CheatsUsed(UIOf(hero));
}

}  // namespace

engine::Ref<ChallengeManager> ChallengeManager::global;

// Searches the scene only while the cache is empty. A failed search is not remembered, so a later
// call can still find a manager that appears afterwards. Callers must be ready for null.
ChallengeManager* ChallengeManager::Get() {
  if (!global) {
    engine::GameObject* go = engine::GameObject::FindWithTag(kManagerTag);
    global = go ? go->GetComponent<ChallengeManager>() : nullptr;
  }
  return global.get();
}

// None has no row in the table, so it is answered before the search.
std::string ChallengeManager::ChallengeTypeName(ChallengeType type) {
  if (type == ChallengeType::None) return "None";
  for (const ChallengeRow& row : kChallenges) {
    if (row.type == type) return row.typeName;
  }
  return std::to_string(static_cast<int>(type));
}

// The marker object itself is the signal: AchievementHelper looks for its tag and earns nothing
// while it exists. The test keeps a second call from adding another.
void ChallengeManager::CreateChallengeModeIsActiveObjectIfNotExists() {
  if (engine::GameObject::FindWithTag(kChallengeModeMarker)) return;
  engine::GameObject::Create(kChallengeModeMarker)->SetTag(kChallengeModeMarker);
}

void ChallengeManager::Awake() {
  // The search counts this object too, so more than one means another manager is already there,
  // such as the one kept from the last scene. The newcomer leaves before touching the list or the
  // file, and the kept one retains its current challenge.
  if (engine::GameObject::FindGameObjectsWithTag(kManagerTag).size() > 1) {
    Destroy(gameObject());
    return;
  }
  DontDestroyOnLoad(gameObject());
  challenges.clear();
  trapHexColor = EquipmentAttributes::rarityColor2;
  enemyHexColor = EquipmentAttributes::rarityColor3;
  weaponHexColor = EquipmentAttributes::rarityColor4;
  generalHexColor = EquipmentAttributes::rarityColor5;

  // The table order becomes the list order. The ids are stored with the texts so that
  // ReapplyLanguageStrings can read them again later.
  for (const ChallengeRow& row : kChallenges) {
    const std::string titleID = std::string("Challenge_") + row.idPart + "_Title";
    const std::string descriptionID = std::string("Challenge_") + row.idPart + "_Description";
    // General is the default, and the other groups replace the pointer; NewChallenge receives its
    // own copy of the string.
    const std::string* color = &generalHexColor;
    if (row.group == Group::Weapon) color = &weaponHexColor;
    if (row.group == Group::Enemy) color = &enemyHexColor;
    if (row.group == Group::Trap) color = &trapHexColor;
    challenges.push_back(Challenge::NewChallenge(
        LanguageManager::GetString(titleID), LanguageManager::GetString(descriptionID), row.type,
        *color, row.storeBoardIndex, std::string("Challenge_") + row.typeName, titleID,
        descriptionID));
  }
  // Comes last, because saved bests can only be laid onto entries that already exist.
  ApplySavedChallenges(FileLoader::GetSavedChallenges(DataLocation::Disk));
}

// Overwrites rather than merges: a matching entry's time and room replace what the list held.
// Challenges absent from the file keep their values.
void ChallengeManager::ApplySavedChallenges(const SavedChallenges& saved) {
  for (const SavedChallenge& entry : saved.savedChallenges) {
    auto it = std::find_if(challenges.begin(), challenges.end(),
                           [&entry](const Challenge& c) { return c.type == entry.challengeType; });
    // An entry whose type is not in the list is skipped, and the rest still load.
    if (it == challenges.end()) continue;
    it->timeAchieved = entry.timeAchieved;
    it->highestRoomReached = entry.highestRoomReached;
  }
}

void ChallengeManager::SetCurrentChallenge(const Challenge& challenge) {
  // A copy, so progress in the run does not show in the list until SyncCurrentIntoList carries it
  // over.
  currentChallenge = challenge;
  if (challenge.type == ChallengeType::ShieldChallenge) {
    // The cat is the weapon of this challenge, so he leaves the town at once.
    for (engine::GameObject* npc : engine::GameObject::FindGameObjectsWithTag(tags::kNPC)) {
      if (npc->GetComponent<RhinoCat>()) {
        Destroy(npc);
        break;
      }
    }
  }
  CreateChallengeModeIsActiveObjectIfNotExists();
}

// One point per room of each best: bests of 20, 14 and 0 give 34.
int ChallengeManager::GetTotalPoints() const {
  int points = 0;
  for (const Challenge& c : challenges) points += c.highestRoomReached;
  return points;
}

int ChallengeManager::GetNumberOfChallengesCompleted() const {
  return static_cast<int>(
      std::count_if(challenges.begin(), challenges.end(),
                    [](const Challenge& c) { return c.timeAchieved > kCompletedAfter; }));
}

// Merges without ever lowering a best: a list value of 14 becomes 17 when the copy has 17, and
// stays 14 when the copy has 9. Does nothing when no challenge is chosen or its type is not in the
// list.
void ChallengeManager::SyncCurrentIntoList() {
  if (currentChallenge.type == ChallengeType::None) return;
  auto it = std::find_if(challenges.begin(), challenges.end(),
                         [this](const Challenge& c) { return c.type == currentChallenge.type; });
  if (it == challenges.end()) return;
  it->highestRoomReached = std::max(it->highestRoomReached, currentChallenge.highestRoomReached);
  // The first completion stands; a later time does not replace it.
  if (it->timeAchieved < kCompletedAfter) it->timeAchieved = currentChallenge.timeAchieved;
}

// With cheats used it returns before the merge, so neither the file nor the list changes here.
void ChallengeManager::SaveToDisk(Hero* hero) {
  if (CheatsWereUsed(hero)) {
    engine::Log("Not saving challenges because cheats have been used.");
    return;
  }
  // The file is made from the list, so the current run has to be merged in first.
  SyncCurrentIntoList();
  SavedChallenges saved;
  for (const Challenge& c : challenges) {
    // Unplayed challenges are left out; on loading they simply keep the 0 they were created with.
    if (c.highestRoomReached <= 0) continue;
    SavedChallenge entry;
    entry.challengeType = c.type;
    entry.timeAchieved = c.timeAchieved;
    entry.highestRoomReached = c.highestRoomReached;
    saved.savedChallenges.push_back(entry);
  }
  // The path is copied into the callback, which may run after this method has returned.
  const std::string path = FileLoader::CurrentPath(FileLoader::ChallengesRecordPart);
  // Written off the main thread: a challenge run saves as each new room is reached.
  SaveLoad::SaveFileLater(path, ToValue(saved), [path](bool written) {
    if (written) {
      engine::Log("SavedChallenges written to: " + path);
    } else {
      SaveLoad::TellNotWritten(path, "Failed to write SavedChallenges");
    }
  });
}

// Reaching room 20 with a best of 19 raises the best to 20, stamps the time and saves once. Room
// 21 then raises the best and saves again with the same time. Going back to room 15 after that
// changes nothing and writes nothing.
void ChallengeManager::RecordRoomReached(int roomReached, Hero* hero) {
  if (currentChallenge.type == ChallengeType::None) return;
  SyncCurrentIntoList();
  const bool rose = roomReached > currentChallenge.highestRoomReached;
  if (rose) currentChallenge.highestRoomReached = roomReached;
  // Compares the best, already raised above, rather than the room just entered.
  if (currentChallenge.timeAchieved < kCompletedAfter &&
      currentChallenge.highestRoomReached == kRoomToComplete) {
    currentChallenge.timeAchieved = static_cast<double>(engine::WallClock::UnixTime());
    SaveToDisk(hero);
  } else if (rose) {
    // The else keeps a room that both raises the best and completes the challenge from being
    // written twice.
    SaveToDisk(hero);
  }
}

void ChallengeManager::ReapplyLanguageStrings() {
  for (Challenge& c : challenges) c.ReapplyLanguageStrings();
}

// Builds the category's line from the keeper's name, the completed count out of the list size, and
// the points. Call it after the language strings or the bests have changed, as the text is stored
// and not recomputed by itself. Without a menu or its challenges category it does nothing.
void ChallengeManager::UpdateBreadcrumbs(Hero* hero) {
  MassiveGui* menu = MenuOf(hero);
  if (!menu || !menu->challengesCat) return;
  // Held in a variable because it gives both the number and the wording: exactly 1 takes the
  // singular string, while 0 and the rest take the plural.
  const int points = GetTotalPoints();
  menu->challengesCat->breadcrumbName =
      LanguageManager::GetString("Character_SamuelKeeperOfChallenges") + kBreadcrumbSeparator +
      std::to_string(GetNumberOfChallengesCompleted()) + " / " + std::to_string(challenges.size()) +
      " " + LanguageManager::GetString("Challenge_completed") + kBreadcrumbSeparator +
      std::to_string(points) + " " +
      LanguageManager::GetString(points == 1 ? "Challenge_point_total" : "Challenge_points_total");
}

}  // namespace game
