#pragma once

#include "engine/core/Behaviour.h"
#include "game/progression/Challenge.h"

namespace game {

// The run's challenge mode: which challenge is running.
class ChallengeManager : public engine::Behaviour {
  ENGINE_COMPONENT(ChallengeManager)

 public:
  Challenge currentChallenge;
  bool transitioningIntoChallenge = false;

  // The manager on the object tagged "ChallengeManager", or none when the scene has none.
  static ChallengeManager* Get();
};

}  // namespace game
