/*
 * Collects imported achievements into an optional record, checking the shape of each before it is
 * kept.
 */
#include "game/progression/SavedLocalAchievementsBuilder.h"

#include "engine/core/Log.h"

namespace game {

void SavedLocalAchievementsBuilder::CreateNewSavedLocalAchievements() {
  savedLocalAchievements = SavedLocalAchievements();
  engine::Log("Created new SavedLocalAchievements.");
}

void SavedLocalAchievementsBuilder::AddEarnedAchievement(
    const std::vector<std::variant<std::string, double>>& titleAndTime) {
  // The size is tested before an index is used, and a missing title skips the time, so a non-null
  // time proves both parts: {"A", 5.0} passes, while {5.0, "A"} and {"A"} are refused.
  const std::string* title =
      titleAndTime.size() == 2 ? std::get_if<std::string>(&titleAndTime[0]) : nullptr;
  const double* time = title ? std::get_if<double>(&titleAndTime[1]) : nullptr;
  if (!time) {
    engine::LogWarning("Refused an imported achievement that is not a title and a time");
    return;
  }
  // An importer that skipped the start still gets its entries kept.
  if (!savedLocalAchievements) savedLocalAchievements = SavedLocalAchievements();
  savedLocalAchievements->earnedAchievements.push_back({*title, *time});
  engine::Log("Added earned achievement " + *title);
}

}  // namespace game
