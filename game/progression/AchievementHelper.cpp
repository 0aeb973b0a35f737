#include "game/progression/AchievementHelper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/PlatformServices.h"

namespace game {
namespace {

// A platform achievement counts as earned at full progress.
constexpr double kEarned = 100.0;
// The leaderboard of the overall challenge points.
constexpr int kChallengePointsBoard = 29;

void SubmitScore(int board, long long score) {
  engine::PlatformServices::ReportScore(score, std::to_string(board));
}

}  // namespace

const engine::MethodTable& AchievementHelper::Methods() const {
  static const engine::MethodTable table{
      engine::Method("Reached10Rooms", &AchievementHelper::Reached10Rooms),
      engine::Method("Reached20Rooms", &AchievementHelper::Reached20Rooms),
      engine::Method("Reached30Rooms", &AchievementHelper::Reached30Rooms),
      engine::Method("Reached40Rooms", &AchievementHelper::Reached40Rooms),
      engine::Method("Reached50Rooms", &AchievementHelper::Reached50Rooms),
      engine::Method("Reached60Rooms", &AchievementHelper::Reached60Rooms),
      engine::Method("Submit10RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit20RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit30RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit40RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit50RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("Submit60RoomChallenge", &AchievementHelper::SubmitRoomChallenge),
      engine::Method("SubmitSpeedrunScore", &AchievementHelper::SubmitSpeedrunScore),
      engine::Method("SubmitScoreToChallengeLeaderboard",
                     &AchievementHelper::SubmitScoreToChallengeLeaderboard),
      engine::Method("ResetAchievements", &AchievementHelper::ResetAchievements),
  };
  return table;
}

void AchievementHelper::Award(const char* achievementId) {
  if (engine::GameObject::FindWithTag("CHALLENGE_MODE_IS_ACTIVE")) return;
  engine::PlatformServices::ReportProgress(achievementId, kEarned);
}

void AchievementHelper::Reached10Rooms() {
  Award("Room10");
}
void AchievementHelper::Reached20Rooms() {
  Award("Room20");
}
void AchievementHelper::Reached30Rooms() {
  Award("Room30");
}
void AchievementHelper::Reached40Rooms() {
  Award("Room40");
}
void AchievementHelper::Reached50Rooms() {
  Award("Room50");
}
void AchievementHelper::Reached60Rooms() {
  Award("Room60");
}

void AchievementHelper::SubmitRoomChallenge(float) {}

void AchievementHelper::SubmitSpeedrunScore(std::vector<int> boardAndSeconds) {
  if (boardAndSeconds.size() < 2) {
    engine::LogWarning("WARNING: SubmitSpeedrunScore needs a board and a time");
    return;
  }
  SubmitScore(boardAndSeconds[0], boardAndSeconds[1]);
}

void AchievementHelper::SubmitScoreToChallengeLeaderboard(std::vector<int> indexRoomAndPoints) {
  if (indexRoomAndPoints.size() < 3) {
    engine::LogWarning("WARNING: SubmitScoreToChallengeLeaderboard needs three numbers");
    return;
  }
  SubmitScore(indexRoomAndPoints[0], indexRoomAndPoints[1]);
  SubmitScore(kChallengePointsBoard, indexRoomAndPoints[2]);
}

void AchievementHelper::ResetAchievements() {}

}  // namespace game
