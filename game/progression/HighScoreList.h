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
  // A list keeps one score more than the table shows.
  static constexpr int kMaxScores = 11;
  // Kittens counts 0 to kKittenCounts - 1 each have a list.
  static constexpr int kKittenCounts = 10;

  int kittensSacrificed = 0;
  std::vector<HighScore> highScores;

  // More rooms cleared, then fewer seconds played, then more events completed.
  static bool Better(const HighScore& a, const HighScore& b);
  // The best kMaxScores of `scores`, best first; of tied scores the earlier one stays ahead.
  // When `rankOfLast` is given it gets the 1-based rank of the last input score, -1 when that
  // score was dropped.
  static HighScoreList Ranked(std::vector<HighScore> scores, int kittens,
                              int* rankOfLast = nullptr);
};

engine::nrbf::Value ToValue(const HighScoreList& list);
void ReadFields(engine::nrbf::FieldReader& in, HighScoreList& list);

}  // namespace game
