#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/saves/OlderFileBuilder.h"
#include "game/progression/SavedLocalAchievements.h"

namespace game {

// Receives the local achievements that an importer of the older generation's files read.
class SavedLocalAchievementsBuilder : public OlderFileBuilder<SavedLocalAchievementsBuilder> {
  ENGINE_COMPONENT(SavedLocalAchievementsBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<SavedLocalAchievements> savedLocalAchievements;

  // Starts an empty record for the entries that follow.
  void CreateNewSavedLocalAchievements();
  // One entry of the older file: its title and its boxed time in Unix seconds. An entry of
  // another shape is refused with a warning.
  void AddEarnedAchievement(const std::vector<std::variant<std::string, double>>& titleAndTime);
};

}  // namespace game
