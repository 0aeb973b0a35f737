/*
 * Converts one earned achievement to and from its stored object, a text and a double, under keys
 * that the writer and the reader must spell alike.
 */
#include "game/progression/SavedLocalAchievement.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {

engine::nrbf::Value ToValue(const SavedLocalAchievement& achievement) {
  return engine::nrbf::ObjectBuilder("SavedLocalAchievement")
      .Add("title", achievement.title)
      .Add("timeAchieved", achievement.timeAchieved)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedLocalAchievement& achievement) {
  in.Read("title", achievement.title).Read("timeAchieved", achievement.timeAchieved);
}

}  // namespace game
