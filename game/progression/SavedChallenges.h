#pragma once

#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/progression/SavedChallenge.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The whole challenges file: one entry per challenge ever played.
class SavedChallenges {
 public:
  std::vector<SavedChallenge> savedChallenges;
};

engine::nrbf::Value ToValue(const SavedChallenges& challenges);
void ReadFields(engine::nrbf::FieldReader& in, SavedChallenges& challenges);

}  // namespace game
