/*
 * Answers requests to an achievement and leaderboard service without having one: each request goes
 * through Record, which appends it to the current engine's DeviceServices and returns false. With
 * no engine the request is dropped, but the answer is the same.
 */
#include "engine/device/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"

namespace engine {
namespace {

// Records the call and gives the answer of a service nobody is signed in to.
bool Record(const char* call, const std::string& id = "", double value = 0.0) {
  if (Engine* e = Engine::Current()) e->device().RecordServiceCall(call, id, value);
  return false;
}

}  // namespace

bool PlatformServices::Authenticate() {
  return Record("Authenticate");
}

bool PlatformServices::localUserAuthenticated() {
  // Only a query, so unlike Authenticate it leaves no entry in the record.
  return false;
}

bool PlatformServices::ReportProgress(const std::string& achievementId, double progress) {
  return Record("ReportProgress", achievementId, progress);
}

bool PlatformServices::ReportScore(long long score, const std::string& leaderboardId) {
  // A double holds whole numbers exactly up to 2^53; a larger score may be rounded in the record.
  return Record("ReportScore", leaderboardId, static_cast<double>(score));
}

bool PlatformServices::ShowAchievementsUI() {
  return Record("ShowAchievementsUI");
}

bool PlatformServices::ShowLeaderboardUI(const std::string& leaderboardId) {
  return Record("ShowLeaderboardUI", leaderboardId);
}

std::vector<PlatformServiceCall> PlatformServices::calls() {
  Engine* e = Engine::Current();
  return e ? e->device().serviceCalls : std::vector<PlatformServiceCall>();
}

}  // namespace engine
