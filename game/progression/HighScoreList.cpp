#include "game/progression/HighScoreList.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "game/core/RecordList.h"

namespace game {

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
