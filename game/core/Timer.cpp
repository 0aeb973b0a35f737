/*
 * Measures a span of game time from stored start and end stamps, so nothing has to tick it.
 */
#include "game/core/Timer.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

void Timer::SetNewDuration(float seconds) {
  if (seconds == 0.0f) engine::LogWarning("WARNING: Timer's new duration is 0");
  duration = seconds;
  startTime = engine::Time::time();
  endTime = startTime + duration;
}

float Timer::PercentageDone() const {
  // Avoids dividing by zero: a zero duration reads 0 here although IsDone is true.
  if (endTime == startTime) return 0.0f;
  return engine::Mathf::Clamp01((engine::Time::time() - startTime) / (endTime - startTime));
}

bool Timer::IsDone() const {
  return engine::Time::time() >= endTime;
}

}  // namespace game
