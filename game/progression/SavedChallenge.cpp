/*
 * Converts one challenge record to and from its NRBF object. The writer and the reader find each
 * field by its key, so a key must be changed in both or the field is lost between them.
 */
#include "game/progression/SavedChallenge.h"

#include <cstdint>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace game {

engine::nrbf::Value ToValue(const SavedChallenge& challenge) {
  // The enum is stored as its number, so renumbering ChallengeType would change what existing
  // files mean.
  return engine::nrbf::ObjectBuilder("SavedChallenge")
      .Add("challengeType",
           engine::nrbf::MakeEnum("ChallengeType", static_cast<int32_t>(challenge.challengeType)))
      .Add("timeAchieved", challenge.timeAchieved)
      .Add("highestRoomReached", challenge.highestRoomReached)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedChallenge& challenge) {
  in.Read("challengeType", challenge.challengeType)
      .Read("timeAchieved", challenge.timeAchieved)
      .Read("highestRoomReached", challenge.highestRoomReached);
}

}  // namespace game
