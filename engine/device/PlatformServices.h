#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game asked of the platform's achievement and leaderboard service.
struct PlatformServiceCall {
  std::string call;
  std::string id;
  double value = 0.0;
};

// Achievements and leaderboards. This build has no platform service: every call is recorded
// and answers false, the answer of a service that is not signed in.
class PlatformServices {
 public:
  static bool Authenticate();
  static bool localUserAuthenticated();
  static bool ReportProgress(const std::string& achievementId, double progress);
  static bool ReportScore(long long score, const std::string& leaderboardId);
  static bool ShowAchievementsUI();
  static bool ShowLeaderboardUI(const std::string& leaderboardId = "");
  static std::vector<PlatformServiceCall> calls();
};

}  // namespace engine
