#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/Tags.h"

namespace game {

// A score waiting for a store leaderboard.
struct LeaderboardScoreToSubmit {
  // 0 standard, 1 to 6 speed runs, 7 monthly, 8 to 28 and 30 to 32 challenges, 29 points.
  int leaderboardIndex = -1;
  int score = 0;
};

// The queue of scores for the store's leaderboards, kept for the whole time the game runs.
// Scores leave it only when a signed-in service takes them, so none is lost while there is
// none.
class LeaderboardSubmissionHelper : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardSubmissionHelper)

 public:
  static constexpr const char* kTag = tags::kLeaderboardSubmissionHelper;

  std::vector<LeaderboardScoreToSubmit> scoresToSubmit;
  bool submitting = false;

  // The helper that lives across scene loads, made on first use.
  static LeaderboardSubmissionHelper* Get();
  static void AddScoreToSubmit(int leaderboardIndex, int score);
  void SetSubmittingToFalse();

  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
