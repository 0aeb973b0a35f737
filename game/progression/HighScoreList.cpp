/*
 * Orders scores, cuts them to the list's limit, and converts a list to and from its stored record.
 * Ranked works on its own copy of the scores and relies on Better for each comparison. It also
 * follows the last input score through the sorting, so a caller who appends a new score learns
 * where it landed.
 */
#include "game/progression/HighScoreList.h"

#include <cstddef>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/saves/RecordList.h"

namespace game {

// Strict: two scores equal in all three values are not better either way.
bool HighScoreList::Better(const HighScore& a, const HighScore& b) {
  if (a.roomsCleared != b.roomsCleared) return a.roomsCleared > b.roomsCleared;
  if (a.secondsPlayed != b.secondsPlayed) return a.secondsPlayed < b.secondsPlayed;
  return a.eventsCompleted > b.eventsCompleted;
}

HighScoreList HighScoreList::Ranked(std::vector<HighScore> scores, int kittens, int* rankOfLast) {
  HighScoreList ranked;
  ranked.kittensSacrificed = kittens;
  if (rankOfLast) *rankOfLast = -1;
  // Picks the best remaining score again and again, so that ties keep their input order.
  size_t last = scores.empty() ? 0 : scores.size() - 1;
  bool lastLeft = !scores.empty();
  while (!scores.empty() && ranked.highScores.size() < static_cast<size_t>(kMaxScores)) {
    size_t best = 0;
    for (size_t i = 1; i < scores.size(); ++i) {
      if (Better(scores[i], scores[best])) best = i;
    }
    ranked.highScores.push_back(scores[best]);
    // `last` follows the final input score as erasing shifts it. With three scores, picking index
    // 0 moves it from 2 to 1. If the list fills up first, the rank stays -1.
    if (lastLeft && best == last) {
      if (rankOfLast) *rankOfLast = static_cast<int>(ranked.highScores.size());
      lastLeft = false;
    } else if (lastLeft && best < last) {
      --last;
    }
    scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return ranked;
}

engine::nrbf::Value ToValue(const HighScoreList& list) {
  return engine::nrbf::ObjectBuilder("HighScoreList")
      .Add("kittensSacrificed", list.kittensSacrificed)
      .Add("highScores", RecordList("HighScore", list.highScores))
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, HighScoreList& list) {
  in.Read("kittensSacrificed", list.kittensSacrificed);
  ReadRecordList(in, "highScores", list.highScores);
}

}  // namespace game
