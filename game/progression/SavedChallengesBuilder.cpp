/*
 * Collects imported challenge results, entry by entry, into an optional record. Starting a new
 * record drops the entries collected before it, so the start belongs ahead of them.
 */
#include "game/progression/SavedChallengesBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progression/ChallengeManager.h"

namespace game {

void SavedChallengesBuilder::CreateNewSavedChallenges() {
  savedChallenges = SavedChallenges();
  engine::Log("Created new SavedChallenges.");
}

void SavedChallengesBuilder::AddSavedChallenge(ChallengeType type, double timeAchieved,
                                               int highestRoomReached) {
  // An importer that skipped the start still gets its entries kept.
  if (!savedChallenges) savedChallenges = SavedChallenges();
  SavedChallenge entry;
  entry.challengeType = type;
  entry.timeAchieved = timeAchieved;
  entry.highestRoomReached = highestRoomReached;
  // Entries are appended without looking for the same type, so a challenge added twice is held
  // twice.
  savedChallenges->savedChallenges.push_back(entry);
  engine::Log(std::string("Added saved challenge of type ") +
              ChallengeManager::ChallengeTypeName(type));
}

}  // namespace game
