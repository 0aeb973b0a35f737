/*
 * Stores the earned achievements as one list in a root object and reads them back under the same
 * key. The element name matches the one each entry's ToValue uses, so rename both together.
 */
#include "game/progression/SavedLocalAchievements.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/saves/RecordList.h"

namespace game {

engine::nrbf::Value ToValue(const SavedLocalAchievements& achievements) {
  return engine::nrbf::ObjectBuilder("SavedLocalAchievements")
      .Add("earnedAchievements",
           RecordList("SavedLocalAchievement", achievements.earnedAchievements))
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedLocalAchievements& achievements) {
  ReadRecordList(in, "earnedAchievements", achievements.earnedAchievements);
}

}  // namespace game
