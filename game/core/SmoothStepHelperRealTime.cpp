/*
 * Measures progress through a window of real time: the end serves IsDone, while the percentage
 * divides by the stored duration.
 */
#include "game/core/SmoothStepHelperRealTime.h"

#include "engine/time/Time.h"

namespace game {

SmoothStepHelperRealTime SmoothStepHelperRealTime::CreateWithDuration(float seconds) {
  SmoothStepHelperRealTime h;
  h.duration = seconds;
  h.startTime = engine::Time::realtimeSinceStartup();
  h.endTime = h.startTime + seconds;
  return h;
}

float SmoothStepHelperRealTime::GetPercentage() const {
  if (duration == 0.0f) return 1.0f;
  // Not limited to 1: with a duration of 2, three seconds after the start this gives 1.5, so a
  // caller that blends with it must clamp it.
  return (engine::Time::realtimeSinceStartup() - startTime) / duration;
}

bool SmoothStepHelperRealTime::IsDone() const {
  return engine::Time::realtimeSinceStartup() >= endTime;
}

}  // namespace game
