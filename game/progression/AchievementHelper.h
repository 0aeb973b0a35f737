#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// Receives the achievement and leaderboard messages by name and hands them to the platform's
// achievement service.
class AchievementHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AchievementHelper)

 public:
  const engine::MethodTable& Methods() const override;

  void Reached10Rooms();
  void Reached20Rooms();
  void Reached30Rooms();
  void Reached40Rooms();
  void Reached50Rooms();
  void Reached60Rooms();
  // The timed room challenges have no board in this build.
  void SubmitRoomChallenge(float seconds);
  // [board index 1 to 6, whole seconds].
  void SubmitSpeedrunScore(std::vector<int> boardAndSeconds);
  // [leaderboard index, highest room, total points].
  void SubmitScoreToChallengeLeaderboard(std::vector<int> indexRoomAndPoints);
  void ResetAchievements();

 private:
  // Nothing while a challenge runs: challenges have boards of their own.
  static void Award(const char* achievementId);
};

}  // namespace game
