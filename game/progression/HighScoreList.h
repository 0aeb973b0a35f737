#pragma once

#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/progression/HighScore.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The high scores of one kittens-sacrificed count, best first: one file each.
class HighScoreList {
 public:
  int kittensSacrificed = 0;
  std::vector<HighScore> highScores;
};

engine::nrbf::Value ToValue(const HighScoreList& list);
void ReadFields(engine::nrbf::FieldReader& in, HighScoreList& list);

}  // namespace game
