/*
 * Turns messages sent by name into platform achievements and queued leaderboard scores. The method
 * table ties message names to handlers. An achievement handler gives Earn its fixed row number in
 * kAchievements, and Earn, unless a challenge runs or cheats were used, reports the row's platform
 * id and then messages the local manager with the row's title. Score handlers pass a board number
 * and a score to LeaderboardSubmissionHelper. The order of the rows, the numbers in the handlers
 * and the names in the method table have to change together.
 */
#include "game/progression/AchievementHelper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/device/PlatformServices.h"
#include "game/core/Tags.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "game/progression/LeaderboardSubmissionHelper.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {
namespace {

// A platform achievement counts as earned at full progress.
constexpr double kEarned = 100.0;

// Earn finds a row by its position, counted from 0, so a row added or moved in the middle shifts
// the numbers that the handlers must pass. Row 6, for example, belongs to KilledByGrenade: Earn(6)
// sends "GrenadeSuicide" to the platform and "Death by Grenades" to the local manager.
constexpr AchievementHelper::Achievement kAchievements[] = {
    {"Reached10Rooms", "ReachRoom10", "Room 10"},
    {"Reached20Rooms", "ReachRoom20", "Room 20"},
    {"Reached30Rooms", "ReachRoom30", "Room 30"},
    {"Reached40Rooms", "ReachRoom40", "Room 40"},
    {"Reached50Rooms", "ReachRoom50", "Room 50"},
    {"Reached60Rooms", "ReachRoom60", "Room 60"},
    {"KilledByGrenade", "GrenadeSuicide", "Death by Grenades"},
    {"KilledByRocketLauncher", "RocketLauncherSuicide", "Death by Rocket Launcher"},
    {"EmeraldDaggerBackstab", "EmeraldDaggerBackstab", "Stealthy Backstab"},
    {"HydraSlain", "HydraSlayer", "Hydra Slayer"},
    {"DidorSlain", "DidorSlayer", "Nightmare Begone"},
    {"AshcrondelRescued", "RescueAshcrondel", "Rescue Lady Ashcrondel"},
    {"FlagFetched", "FlagFetcher", "Flag Fetcher"},
    {"FlagRunner", "FlagRunner", "Flag Runner"},
    {"MmmTasty", "MmmTasty", "Mmm, Tasty"},
    {"HealPlease", "HealPlease", "Heal Please"},
    {"LegendaryWeaponry", "LegendaryWeaponry", "Legendary Weaponry"},
    {"MythicalWeaponry", "MythicalWeaponry", "Mythical Weaponry"},
    {"OtherworldlyWeaponry", "OtherworldlyWeaponry", "Otherworldly Weaponry"},
    {"LegendaryOutfit", "LegendaryOutfit", "Legendary Outfit"},
    {"MythicalOutfit", "MythicalOutfit", "Mythical Outfit"},
    {"OtherworldlyOutfit", "OtherworldlyOutfit", "Otherworldly Outfit"},
    {"LegendaryHeadgear", "LegendaryHeadgear", "Legendary Headgear"},
    {"MythicalHeadgear", "MythicalHeadgear", "Mythical Headgear"},
    {"OtherworldlyHeadgear", "OtherworldlyHeadgear", "Otherworldly Headgear"},
    {"LegendaryShield", "LegendaryShield", "Legendary Shieldbearer"},
    {"MythicalShield", "MythicalShield", "Mythical Shieldbearer"},
    {"OtherworldlyShield", "OtherworldlyShield", "Otherworldly Shieldbearer"},
};

// The mode has no flag of its own here: it is on while an object with the marker tag exists, which
// ChallengeManager::SetCurrentChallenge sees to. The search runs anew on each call, so a marker
// made in mid-scene counts at once.
bool ChallengeBeingPlayed() {
  return engine::GameObject::FindWithTag(tags::kChallengeModeIsActive) != nullptr;
}

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it and own nothing.
std::span<const AchievementHelper::Achievement> AchievementHelper::All() {
  return kAchievements;
}

// Built on the first call and shared by all instances, since it holds member pointers and no
// object state.
const engine::MethodTable& AchievementHelper::Methods() const {
  // The strings are what senders use, so renaming a method must leave its string alone or change
  // the senders too. The six names from Submit10RoomChallenge to Submit60RoomChallenge share one
  // handler, which cannot tell which of them was sent.
  static const engine::MethodTable table{
      engine::Method("Reached10Rooms", &AchievementHelper::Reached10Rooms),
      engine::Method("Reached20Rooms", &AchievementHelper::Reached20Rooms),
      engine::Method("Reached30Rooms", &AchievementHelper::Reached30Rooms),
      engine::Method("Reached40Rooms", &AchievementHelper::Reached40Rooms),
      engine::Method("Reached50Rooms", &AchievementHelper::Reached50Rooms),
      engine::Method("Reached60Rooms", &AchievementHelper::Reached60Rooms),
      engine::Method("KilledByGrenade", &AchievementHelper::KilledByGrenade),
      engine::Method("KilledByRocketLauncher", &AchievementHelper::KilledByRocketLauncher),
      engine::Method("EmeraldDaggerBackstab", &AchievementHelper::EmeraldDaggerBackstab),
      engine::Method("HydraSlain", &AchievementHelper::HydraSlain),
      engine::Method("DidorSlain", &AchievementHelper::DidorSlain),
      engine::Method("AshcrondelRescued", &AchievementHelper::AshcrondelRescued),
      engine::Method("FlagFetched", &AchievementHelper::FlagFetched),
      engine::Method("FlagRunner", &AchievementHelper::FlagRunner),
      engine::Method("MmmTasty", &AchievementHelper::MmmTasty),
      engine::Method("HealPlease", &AchievementHelper::HealPlease),
      engine::Method("LegendaryWeaponry", &AchievementHelper::LegendaryWeaponry),
      engine::Method("MythicalWeaponry", &AchievementHelper::MythicalWeaponry),
      engine::Method("OtherworldlyWeaponry", &AchievementHelper::OtherworldlyWeaponry),
      engine::Method("LegendaryOutfit", &AchievementHelper::LegendaryOutfit),
      engine::Method("MythicalOutfit", &AchievementHelper::MythicalOutfit),
      engine::Method("OtherworldlyOutfit", &AchievementHelper::OtherworldlyOutfit),
      engine::Method("LegendaryHeadgear", &AchievementHelper::LegendaryHeadgear),
      engine::Method("MythicalHeadgear", &AchievementHelper::MythicalHeadgear),
      engine::Method("OtherworldlyHeadgear", &AchievementHelper::OtherworldlyHeadgear),
      engine::Method("LegendaryShield", &AchievementHelper::LegendaryShield),
      engine::Method("MythicalShield", &AchievementHelper::MythicalShield),
      engine::Method("OtherworldlyShield", &AchievementHelper::OtherworldlyShield),
      engine::Method("Submit10RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit20RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit30RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit40RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit50RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit60RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("SubmitScoreToStandardLeaderboard",
                     &AchievementHelper::SubmitScoreToStandardLeaderboard),
      engine::Method("SubmitScoreToMonthlyLeaderboard",
                     &AchievementHelper::SubmitScoreToMonthlyLeaderboard),
      engine::Method("SubmitSpeedrunScore", &AchievementHelper::SubmitSpeedrunScore),
      engine::Method("SubmitScoreToChallengeLeaderboard",
                     &AchievementHelper::SubmitScoreToChallengeLeaderboard),
      engine::Method("ResetAchievements", &AchievementHelper::ResetAchievements),
      engine::Method("SetSteamAchievement", &AchievementHelper::SetSteamAchievement),
  };
  return table;
}

// An achievement earned before this has run, or in a scene without the tagged object, still
// reaches the platform but not the local manager.
void AchievementHelper::Start() {
  localAchievementManagerObject = engine::GameObject::FindWithTag(LocalAchievementManager::kTag);
}

// The common path of the achievement handlers. The index must be a row of kAchievements, 0 to 27,
// as it is used unchecked by the handlers' fixed numbers. Both tests come before any effect, so a
// refused achievement reaches neither the platform nor the local manager.
void AchievementHelper::Earn(int index) {
  if (ChallengeBeingPlayed()) return;
  // A run played with the console's cheats earns nothing, whoever sent the message.
  if (DevConsole::CheatsUsed(MyUI::GetUI())) return;
  const Achievement& a = kAchievements[index];
  // Only row 0 leaves a trace in the log.
  if (index == 0) engine::Log("Setting ReachRoom10 achievement");
  SetSteamAchievement(a.platformId);
  // The local manager is optional and is told by title, not by platform id, so editing a title in
  // the table also changes what this message carries.
  if (localAchievementManagerObject) {
    localAchievementManagerObject->SendMessage("EarnAchievementWithTitle", std::string(a.title));
  }
}

// Also bound in the method table, so a message can arrive here without passing through Earn; that
// is why the challenge test is repeated.
void AchievementHelper::SetSteamAchievement(std::string platformId) {
  if (ChallengeBeingPlayed()) return;
  // Progress is reported as complete in one step; no partial progress is sent from here.
  engine::PlatformServices::ReportProgress(platformId, kEarned);
}

// This handler and those below differ only in the row number, which must match the row whose first
// column bears the handler's name.
void AchievementHelper::Reached10Rooms() {
  Earn(0);
}
void AchievementHelper::Reached20Rooms() {
  Earn(1);
}
void AchievementHelper::Reached30Rooms() {
  Earn(2);
}
void AchievementHelper::Reached40Rooms() {
  Earn(3);
}
void AchievementHelper::Reached50Rooms() {
  Earn(4);
}
void AchievementHelper::Reached60Rooms() {
  Earn(5);
}
// The room rows end at 5, and the single feats take rows 6 to 15.
void AchievementHelper::KilledByGrenade() {
  Earn(6);
}
void AchievementHelper::KilledByRocketLauncher() {
  Earn(7);
}
void AchievementHelper::EmeraldDaggerBackstab() {
  Earn(8);
}
void AchievementHelper::HydraSlain() {
  Earn(9);
}
void AchievementHelper::DidorSlain() {
  Earn(10);
}
void AchievementHelper::AshcrondelRescued() {
  Earn(11);
}
void AchievementHelper::FlagFetched() {
  Earn(12);
}
void AchievementHelper::FlagRunner() {
  Earn(13);
}
void AchievementHelper::MmmTasty() {
  Earn(14);
}
void AchievementHelper::HealPlease() {
  Earn(15);
}
// From here the rows run in threes by rarity, legendary, mythical, otherworldly: weapons 16 to 18,
// outfits 19 to 21, headgear 22 to 24 and shields 25 to 27.
void AchievementHelper::LegendaryWeaponry() {
  Earn(16);
}
void AchievementHelper::MythicalWeaponry() {
  Earn(17);
}
void AchievementHelper::OtherworldlyWeaponry() {
  Earn(18);
}
void AchievementHelper::LegendaryOutfit() {
  Earn(19);
}
void AchievementHelper::MythicalOutfit() {
  Earn(20);
}
void AchievementHelper::OtherworldlyOutfit() {
  Earn(21);
}
void AchievementHelper::LegendaryHeadgear() {
  Earn(22);
}
void AchievementHelper::MythicalHeadgear() {
  Earn(23);
}
void AchievementHelper::OtherworldlyHeadgear() {
  Earn(24);
}
void AchievementHelper::LegendaryShield() {
  Earn(25);
}
void AchievementHelper::MythicalShield() {
  Earn(26);
}
void AchievementHelper::OtherworldlyShield() {
  Earn(27);
}

void AchievementHelper::SubmitScoreToStandardLeaderboard(int roomsCleared) {
  LeaderboardSubmissionHelper::AddScoreToSubmit(kStandardBoard, roomsCleared);
}

void AchievementHelper::SubmitScoreToMonthlyLeaderboard(int roomsCleared) {
  LeaderboardSubmissionHelper::AddScoreToSubmit(kMonthlyBoard, roomsCleared);
}

// Takes the message and drops the seconds, so senders of the six bound names still find a handler.
void AchievementHelper::SubmitRoomChallenge(float) {}

// The two numbers travel in one vector because they arrive as a single message argument. {3, 754}
// queues 754 seconds for board 3.
void AchievementHelper::SubmitSpeedrunScore(std::vector<int> boardAndSeconds) {
  // A short vector is logged and dropped before any element is read; elements past the second are
  // ignored.
  if (boardAndSeconds.size() < 2) {
    engine::LogWarning("WARNING: SubmitSpeedrunScore needs a board and a time");
    return;
  }
  LeaderboardSubmissionHelper::AddScoreToSubmit(boardAndSeconds[0], boardAndSeconds[1]);
}

// One message feeds two boards: {27, 14, 63} queues room 14 for board 27, the challenge's own, and
// 63 points for board 29, shared by all challenges.
void AchievementHelper::SubmitScoreToChallengeLeaderboard(std::vector<int> indexRoomAndPoints) {
  // Tested before the first submission, so a short vector queues neither score.
  if (indexRoomAndPoints.size() < 3) {
    engine::LogWarning("WARNING: SubmitScoreToChallengeLeaderboard needs three numbers");
    return;
  }
  LeaderboardSubmissionHelper::AddScoreToSubmit(indexRoomAndPoints[0], indexRoomAndPoints[1]);
  LeaderboardSubmissionHelper::AddScoreToSubmit(kChallengePointsBoard, indexRoomAndPoints[2]);
}

void AchievementHelper::ResetAchievements() {}

}  // namespace game
