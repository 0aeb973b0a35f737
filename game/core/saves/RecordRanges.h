#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/progression/ChallengeType.h"
#include "game/savedrun/GameSaver.h"

namespace game {

class HeroInput;
class HighScoreList;
class RecordRangeCheck;
class SavedChallenges;
class SavedGame;
class SavedLocalAchievements;
class SavedSettings;

// The names a record may hold. The game checks against its own item and challenge tables;
// a reader exercised on its own can give any.
struct RecordNames {
  std::function<bool(GameSaver::ItemList, const std::optional<std::string>&)> knowsItem;
  std::function<bool(ChallengeType)> knowsChallenge;
};

// The ranges each record read from a file must keep before the game uses it: each leaves wide
// room below the ends of int for what a run adds, so no sum or product of a value read from a
// file can overflow.
void CheckRanges(RecordRangeCheck& check, SavedGame& game, const RecordNames& names);
void CheckRanges(RecordRangeCheck& check, SavedChallenges& record, const RecordNames& names);
void CheckRanges(RecordRangeCheck& check, SavedLocalAchievements& record, const RecordNames& names);
void CheckRanges(RecordRangeCheck& check, HighScoreList& list, const RecordNames& names);
void CheckRanges(RecordRangeCheck& check, HeroInput& input, const RecordNames& names);
// The settings repair their own values where they are read, field by field.
void CheckRanges(RecordRangeCheck& check, SavedSettings& record, const RecordNames& names);

}  // namespace game
