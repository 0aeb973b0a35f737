#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Receives every achievement and leaderboard message by name: an achievement is earned with
// the local achievement manager and passed to the platform's service by its id; a score goes
// into the leaderboard queue.
class AchievementHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AchievementHelper)

 public:
  // One achievement: its message, its platform id and its English title.
  struct Achievement {
    const char* method;
    const char* platformId;
    const char* title;
  };
  // All of them, in the order the menu lists them.
  static std::span<const Achievement> All();

  // The board numbers of the store's leaderboards.
  static constexpr int kStandardBoard = 0;
  static constexpr int kMonthlyBoard = 7;
  static constexpr int kChallengePointsBoard = 29;

  // Looked up at the first frame; empty when the scene has no local manager.
  engine::Ref<engine::GameObject> localAchievementManagerObject;

  const engine::MethodTable& Methods() const override;
  void Start() override;

  void Reached10Rooms();
  void Reached20Rooms();
  void Reached30Rooms();
  void Reached40Rooms();
  void Reached50Rooms();
  void Reached60Rooms();
  void KilledByGrenade();
  void KilledByRocketLauncher();
  void EmeraldDaggerBackstab();
  void HydraSlain();
  void DidorSlain();
  void AshcrondelRescued();
  void FlagFetched();
  void FlagRunner();
  void MmmTasty();
  void HealPlease();
  void LegendaryWeaponry();
  void MythicalWeaponry();
  void OtherworldlyWeaponry();
  void LegendaryOutfit();
  void MythicalOutfit();
  void OtherworldlyOutfit();
  void LegendaryHeadgear();
  void MythicalHeadgear();
  void OtherworldlyHeadgear();
  void LegendaryShield();
  void MythicalShield();
  void OtherworldlyShield();

  void SubmitScoreToStandardLeaderboard(int roomsCleared);
  void SubmitScoreToMonthlyLeaderboard(int roomsCleared);
  // The timed room challenges have no board in this build.
  void SubmitRoomChallenge(float seconds);
  // [board index 1 to 6, whole seconds].
  void SubmitSpeedrunScore(std::vector<int> boardAndSeconds);
  // [leaderboard index, highest room, total points].
  void SubmitScoreToChallengeLeaderboard(std::vector<int> indexRoomAndPoints);
  void ResetAchievements();
  // The platform's achievement setter.
  void SetSteamAchievement(std::string platformId);

 private:
  // Nothing while a challenge runs: challenges have boards of their own.
  void Earn(int index);
};

}  // namespace game
