#pragma once

#include <optional>

#include "game/core/OlderFileBuilder.h"
#include "game/savedrun/SavedGame.h"

namespace game {

// Receives the saved run that an importer of the older generation's files read.
class SavedGameBuilder : public OlderFileBuilder<SavedGameBuilder> {
  ENGINE_COMPONENT(SavedGameBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<SavedGame> savedGame;
};

}  // namespace game
