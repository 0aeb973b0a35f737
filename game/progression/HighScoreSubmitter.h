#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Carries a challenge score to the iOS game centre across a scene load.
class HighScoreSubmitter : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoreSubmitter)

 public:
  void SubmitChallengeScoreToIosLeaderboard();
};

}  // namespace game
