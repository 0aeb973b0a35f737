#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/storage/nrbf/Primitives.h"
#include "game/core/saves/OlderFileBuilder.h"
#include "game/progression/HighScoreList.h"

namespace game {

// Receives the high-score list that an importer of the older generation's files read.
class HighScoreListBuilder : public OlderFileBuilder<HighScoreListBuilder> {
  ENGINE_COMPONENT(HighScoreListBuilder)

 public:
  // One boxed member of a score as the importer hands it over.
  using Member = std::variant<int, engine::nrbf::DateTime>;

  // Empty until an import has made a record.
  std::optional<HighScoreList> highScoreList;

  // Starts an empty list for the scores that follow.
  void CreateNewHighScoreList();
  void SetKittensSacrificed(int kittensSacrificed);
  // The eleven members of a score in their file order: ten numbers, then the date. A score
  // of another shape is refused with a warning rather than half read.
  void AddHighScore(const std::vector<Member>& members);
};

}  // namespace game
