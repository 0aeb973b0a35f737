#pragma once

#include <string>

#include "game/progression/ChallengeType.h"

namespace game {

// One of the run challenges and the player's best in it.
class Challenge {
 public:
  // In the current language, "%CHALLENGE%" already replaced.
  std::string title;
  std::string description;
  ChallengeType type = ChallengeType::None;
  // "#" and six hex digits, by group.
  std::string titleHexColor;
  // Unix seconds of the first time room 20 was reached; below 1 when never.
  double timeAchieved = 0.0;
  // 0 when never played.
  int highestRoomReached = 0;
  // The challenge's board among the desktop store's leaderboards.
  int steamLeaderboardIndex = 0;
  // The challenge's board at the platform leaderboard service.
  std::string iosLeaderboardID;
  std::string titleStringID;
  std::string descriptionStringID;

  static Challenge NewChallenge(std::string title, std::string description, ChallengeType type,
                                std::string titleHexColor, int steamLeaderboardIndex,
                                std::string iosLeaderboardID, std::string titleStringID,
                                std::string descriptionStringID);
  // Re-reads the title and description in the current language.
  void ReapplyLanguageStrings();
};

}  // namespace game
