/*
 * Wraps the challenge records as one list in the challenges file's root object. The element name
 * given to RecordList is the one SavedChallenge's ToValue uses, so rename both together.
 */
#include "game/progression/SavedChallenges.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/saves/RecordList.h"

namespace game {

engine::nrbf::Value ToValue(const SavedChallenges& challenges) {
  return engine::nrbf::ObjectBuilder("SavedChallenges")
      .Add("savedChallenges", RecordList("SavedChallenge", challenges.savedChallenges))
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedChallenges& challenges) {
  ReadRecordList(in, "savedChallenges", challenges.savedChallenges);
}

}  // namespace game
