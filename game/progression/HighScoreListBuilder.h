#pragma once

#include <optional>

#include "game/core/OlderFileBuilder.h"
#include "game/progression/HighScoreList.h"

namespace game {

// Receives the high-score list that an importer of the older generation's files read.
class HighScoreListBuilder : public OlderFileBuilder<HighScoreListBuilder> {
  ENGINE_COMPONENT(HighScoreListBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<HighScoreList> highScoreList;
};

}  // namespace game
