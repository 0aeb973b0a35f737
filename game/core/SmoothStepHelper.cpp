/*
 * Measures progress through a window of game time whose two ends are fixed at creation and only
 * ever moved together.
 */
#include "game/core/SmoothStepHelper.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

SmoothStepHelper SmoothStepHelper::CreateWithDuration(float seconds) {
  SmoothStepHelper h;
  h.duration = seconds;
  h.startTime = engine::Time::time();
  h.endTime = h.startTime + seconds;
  return h;
}

float SmoothStepHelper::GetPercentage() const {
  // A zero-length window would divide by zero; it reads 0 here although IsDone is already true.
  if (endTime == startTime) return 0.0f;
  return engine::Mathf::Clamp01((engine::Time::time() - startTime) / (endTime - startTime));
}

bool SmoothStepHelper::IsDone() const {
  return engine::Time::time() >= endTime;
}

void SmoothStepHelper::ExtendDuration(float seconds) {
  // Moving both ends keeps the length but lowers progress: at time 11, a window of 10..12 reads
  // 0.5, and after adding 1 it is 11..13 and reads 0.
  startTime += seconds;
  endTime += seconds;
}

}  // namespace game
