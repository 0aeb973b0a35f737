#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/progression/Challenge.h"
#include "game/progression/SavedChallenges.h"

namespace game {

class Hero;

// The run's challenge mode: the 24 challenges with the player's bests, and the one being
// played. Its object is kept across scene loads, so the chosen challenge survives the reload
// that starts the run.
class ChallengeManager : public engine::Behaviour {
  ENGINE_COMPONENT(ChallengeManager)

 public:
  // The room that completes a challenge.
  static constexpr int kRoomToComplete = 20;

  // A blank challenge of type None until one is chosen, so callers read its type directly.
  Challenge currentChallenge;
  // In list order, made at creation.
  std::vector<Challenge> challenges;
  // The cache of Get.
  static engine::Ref<ChallengeManager> global;
  // Set by the menu when it starts a challenge, cleared by the room reveal.
  bool transitioningIntoChallenge = false;

  // The manager on the object tagged "ChallengeManager", or none when the scene has none.
  static ChallengeManager* Get();
  static void CreateChallengeModeIsActiveObjectIfNotExists();
  // The enumerator's name, "None" for no challenge; the number for a value not in the list.
  static std::string ChallengeTypeName(ChallengeType type);

  void Awake() override;

  void SetCurrentChallenge(const Challenge& challenge);
  // The sum of the best rooms over all challenges.
  int GetTotalPoints() const;
  int GetNumberOfChallengesCompleted() const;
  // Writes the challenges file, unless the run was played with cheats.
  void SaveToDisk(Hero* hero);
  void ReapplyLanguageStrings();
  void UpdateBreadcrumbs(Hero* hero);
  // The bests of the file, each entry onto the first challenge of its type.
  void ApplySavedChallenges(const SavedChallenges& saved);
  // The room builder's step after each room of a challenge run: raises the best, stamps the
  // completion at room 20 and writes the file when either changed.
  void RecordRoomReached(int roomReached, Hero* hero);

 private:
  // The current challenge is a copy of its list entry; the list is what the file keeps.
  void SyncCurrentIntoList();

  std::string generalHexColor;
  std::string weaponHexColor;
  std::string enemyHexColor;
  std::string trapHexColor;
};

}  // namespace game
