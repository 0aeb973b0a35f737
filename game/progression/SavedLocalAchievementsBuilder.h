#pragma once

#include <optional>

#include "game/core/OlderFileBuilder.h"
#include "game/progression/SavedLocalAchievements.h"

namespace game {

// Receives the local achievements that an importer of the older generation's files read.
class SavedLocalAchievementsBuilder : public OlderFileBuilder<SavedLocalAchievementsBuilder> {
  ENGINE_COMPONENT(SavedLocalAchievementsBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<SavedLocalAchievements> savedLocalAchievements;
};

}  // namespace game
