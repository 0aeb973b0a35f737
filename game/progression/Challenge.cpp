/*
 * Builds challenge records and refreshes their texts when the language changes, using the string
 * ids each record keeps.
 */
#include "game/progression/Challenge.h"

#include <utility>

#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringManager.h"
#include "game/core/text/StringReplace.h"

namespace game {
namespace {

constexpr const char* kChallengeWordPlaceholder = "%CHALLENGE%";

}  // namespace

Challenge Challenge::NewChallenge(std::string title, std::string description, ChallengeType type,
                                  std::string titleHexColor, int steamLeaderboardIndex,
                                  std::string iosLeaderboardID, std::string titleStringID,
                                  std::string descriptionStringID) {
  // The completion time and highest room keep their defaults of 0; ChallengeManager fills them in
  // from the save file.
  Challenge c;
  // Only the title has the placeholder replaced; the description is taken as given.
  c.title = ReplaceAll(std::move(title), kChallengeWordPlaceholder, StringManager::Challenge());
  c.description = std::move(description);
  c.type = type;
  c.titleHexColor = std::move(titleHexColor);
  c.steamLeaderboardIndex = steamLeaderboardIndex;
  c.iosLeaderboardID = std::move(iosLeaderboardID);
  c.titleStringID = std::move(titleStringID);
  c.descriptionStringID = std::move(descriptionStringID);
  return c;
}

// Works from the stored ids, since the placeholder is already gone from the old title. The
// player's bests stay untouched.
void Challenge::ReapplyLanguageStrings() {
  title = ReplaceAll(LanguageManager::GetString(titleStringID), kChallengeWordPlaceholder,
                     StringManager::Challenge());
  description = LanguageManager::GetString(descriptionStringID);
}

}  // namespace game
