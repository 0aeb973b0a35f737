/*
 * Sends a finished run's result to the leaderboards. SubmitScore messages the achievement helper,
 * with different boards for challenge and ordinary runs, and may also report to the platform
 * service. SubmitChallengeScoreToIosLeaderboard reports a challenge result on its own. Both
 * platform reports end in ProcessResponse, which destroys this object, so a submitter serves one
 * such report.
 */
#include "game/progression/HighScoreSubmitter.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/device/PlatformServices.h"
#include "game/core/Game.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/ChallengeManager.h"

namespace game {

namespace {

// The presence of an object with the tag is the signal; the manager's current challenge is not
// consulted.
bool ChallengeBeingPlayed() {
  return engine::GameObject::FindWithTag(tags::kChallengeModeIsActive) != nullptr;
}

}  // namespace

void HighScoreSubmitter::SubmitScore(Hero* hero) {
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  // With 10 rooms created and 5 cleared before a resume, the score is 10 + 5 - 2 = 13. Without a
  // level creator it is 0.
  const int rooms = levelCreator ? static_cast<int>(levelCreator->roomsCreated.size()) +
                                       levelCreator->roomsClearedInPreviousGame - 2
                                 : 0;
  MyUI* ui = UIOf(hero);
  if (ui && ui->steamManager && ui->achievementHelper) {
    engine::Log("Submitter is sending message to achievement helper");
    ChallengeManager* challenges = ChallengeManager::Get();
    if (ChallengeBeingPlayed() && challenges) {
      // The receiver gets a plain vector, so the order matters: board index, highest room, total
      // points.
      ui->achievementHelper->SendMessage(
          "SubmitScoreToChallengeLeaderboard",
          std::vector<int>{challenges->currentChallenge.steamLeaderboardIndex,
                           challenges->currentChallenge.highestRoomReached,
                           challenges->GetTotalPoints()});
    } else if (!ChallengeBeingPlayed()) {
      ui->achievementHelper->SendMessage("SubmitScoreToStandardLeaderboard", rooms);
      ui->achievementHelper->SendMessage("SubmitScoreToMonthlyLeaderboard", rooms);
    }
  }
  // Only ordinary runs without a sacrificed kitten count for this board.
  if (Game::IsSignedIntoGameCenter() && !ChallengeBeingPlayed() && hero &&
      hero->kittensSacrificed == 0) {
    engine::Log("Submitting high score...");
    ProcessResponse(engine::PlatformServices::ReportScore(rooms, kRoomsClearedBoard));
  }
}

void HighScoreSubmitter::SubmitChallengeScoreToIosLeaderboard() {
  ChallengeManager* challenges = ChallengeManager::Get();
  // Without a current challenge there is no board to report to, and the object is left alive.
  if (!challenges || challenges->currentChallenge.type == ChallengeType::None) return;
  engine::Log("Submitting Challenge score...");
  ProcessResponse(
      engine::PlatformServices::ReportScore(challenges->currentChallenge.highestRoomReached,
                                            challenges->currentChallenge.iosLeaderboardID));
}

// A failed report is only logged. The object goes either way, so nothing here tries again.
void HighScoreSubmitter::ProcessResponse(bool success) {
  if (success) {
    engine::Log("High score submitted okay.");
  } else {
    engine::LogWarning("High score was not submitted.");
  }
  engine::Object::Destroy(gameObject());
}

}  // namespace game
