/*
 * Collects an imported high-score list piece by piece. The kittens count and the scores may arrive
 * in either order, since each call makes the list if none exists. CreateNewHighScoreList must come
 * first when used, because it discards what was gathered so far.
 */
#include "game/progression/HighScoreListBuilder.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr size_t kNumbers = 10;

// Position is the only link between an incoming number and its field, so this order must match the
// order in which members are handed over.
int HighScore::*const kNumberFields[kNumbers] = {
    &HighScore::enemiesSlain,     &HighScore::soulsAcquired,        &HighScore::roomsCleared,
    &HighScore::secondsPlayed,    &HighScore::kittensSacrificed,    &HighScore::eventsCompleted,
    &HighScore::weaponsObtained,  &HighScore::punishmentsActivated, &HighScore::coinsLeftover,
    &HighScore::ashcrondelVersion};

}  // namespace

void HighScoreListBuilder::CreateNewHighScoreList() {
  highScoreList = HighScoreList();
  engine::Log("Created new HighScoreList.");
}

void HighScoreListBuilder::SetKittensSacrificed(int kittensSacrificed) {
  if (!highScoreList) highScoreList = HighScoreList();
  highScoreList->kittensSacrificed = kittensSacrificed;
  engine::Log("Set high score list kittens sacrificed to " + std::to_string(kittensSacrificed));
}

void HighScoreListBuilder::AddHighScore(const std::vector<Member>& members) {
  HighScore score;
  // The size is tested first, which makes reading the date at index kNumbers valid.
  bool fits = members.size() == kNumbers + 1 &&
              std::holds_alternative<engine::nrbf::DateTime>(members[kNumbers]);
  for (size_t i = 0; fits && i < kNumbers; ++i) {
    // A date where a number belongs gives null here and refuses the whole score; the list is not
    // touched until the checks have passed.
    const int* number = std::get_if<int>(&members[i]);
    if (!number)
      fits = false;
    else
      score.*kNumberFields[i] = *number;
  }
  if (!fits) {
    engine::LogWarning("Refused an imported high score of " + std::to_string(members.size()) +
                       " members that do not match a high score's");
    return;
  }
  score.dateTime = std::get<engine::nrbf::DateTime>(members[kNumbers]);
  if (!highScoreList) highScoreList = HighScoreList();
  highScoreList->highScores.push_back(score);
  engine::Log("Added high score.");
}

}  // namespace game
