#pragma once

#include <optional>

#include "game/core/saves/OlderFileBuilder.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/SavedChallenges.h"

namespace game {

// Receives the challenge results that an importer of the older generation's files read.
class SavedChallengesBuilder : public OlderFileBuilder<SavedChallengesBuilder> {
  ENGINE_COMPONENT(SavedChallengesBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<SavedChallenges> savedChallenges;

  // Starts an empty record for the entries that follow.
  void CreateNewSavedChallenges();
  // One entry of the older file: the challenge, its completion time and its best room.
  void AddSavedChallenge(ChallengeType type, double timeAchieved, int highestRoomReached);
};

}  // namespace game
