#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Hero;

// Hands one finished run to the leaderboards; lives across the scene load that follows the
// death screen until the platform service answers.
class HighScoreSubmitter : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoreSubmitter)

 public:
  static constexpr const char* kRoomsClearedBoard = "RoomsCleared_KittensSacrificed0_Punishments0";

  // The run's rooms cleared to the store's boards (standard and monthly, or the challenge's
  // and the points board) and to the platform's board.
  void SubmitScore(Hero* hero);
  void SubmitChallengeScoreToIosLeaderboard();
  // The platform service's answer to a report.
  void ProcessResponse(bool success);
};

}  // namespace game
