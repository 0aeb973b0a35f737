#pragma once

#include <string>

#include "game/progression/ChallengeType.h"

namespace game {

// One of the run challenges and the player's best in it.
class Challenge {
 public:
  ChallengeType type = ChallengeType::None;
  std::string title;
  int steamLeaderboardIndex = 0;
  int highestRoomReached = 0;
  // Unix seconds of the first time room 20 was reached; below 1 when never.
  double timeAchieved = 0.0;
};

}  // namespace game
