#pragma once

#include "engine/storage/nrbf/Value.h"
#include "game/progression/ChallengeType.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The player's best in one challenge, as the challenges file keeps it.
class SavedChallenge {
 public:
  ChallengeType challengeType = ChallengeType::None;
  // Unix seconds of the completion; 0 when not completed.
  double timeAchieved = 0.0;
  int highestRoomReached = 0;
};

engine::nrbf::Value ToValue(const SavedChallenge& challenge);
void ReadFields(engine::nrbf::FieldReader& in, SavedChallenge& challenge);

}  // namespace game
