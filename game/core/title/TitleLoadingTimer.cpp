#include "game/core/title/TitleLoadingTimer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/saves/PrefKeys.h"

namespace game {
namespace {

// A time as the log shows it: up to seven significant digits, no trailing zeros.
std::string Seconds(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

void TitleLoadingTimer::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
}

void TitleLoadingTimer::StartTimer() {
  startTime = engine::Time::time();
}

void TitleLoadingTimer::OnLevelWasLoaded(int level) {
  // The title itself is scene 0; only the arrival in another scene ends the measurement.
  if (level == 0) return;
  endTime = engine::Time::time();
  const int wholeSeconds = static_cast<int>(std::floor(endTime - startTime));
  const int stored = wholeSeconds - 1;
  engine::PlayerPrefs::SetInt(PrefKeys::TitleLoadingTimerDuration, stored);
  engine::PlayerPrefs::Save();
  engine::Log("Loading took " + std::to_string(stored) + " seconds.  Start time was " +
              Seconds(startTime) + ".  End time was " + Seconds(endTime) + ".");
  engine::Object::Destroy(gameObject());
}

}  // namespace game
