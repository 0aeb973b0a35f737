/*
 * While enabled, this keeps the game's time scale drifting between random targets. Each frame
 * Update eases from scaleA to scaleB by the progress of sshrt, applies the result through
 * TimeScaleHelper, then reads the scale back to set the music's pitch. When a swing is done, its
 * end becomes the start of the next, so the speed stays continuous. Disabling asks for normal
 * speed again.
 */
#include "game/core/TimeScaleFluctuator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/TimeScaleHelper.h"

namespace game {

float TimeScaleFluctuator::PitchFor(float timeScale) {
  // Slowing spans only 0.5, so it is doubled to fill 0 to 1: a scale of 0.75 gives 0.5 and a pitch
  // of 0.95.
  if (timeScale < 1.0f) {
    return engine::Mathf::SmoothStep(1.0f, kLowestPitch, (1.0f - timeScale) * 2.0f);
  }
  if (timeScale > 1.0f) return engine::Mathf::SmoothStep(1.0f, kHighestPitch, timeScale - 1.0f);
  return 1.0f;
}

void TimeScaleFluctuator::OnEnable() {
  scaleA = 1.0f;
  scaleB = 1.0f;
  SetTargetTimeScale();
}

void TimeScaleFluctuator::SetTargetTimeScale() {
  scaleA = scaleB;
  scaleB = engine::Random::Range(kSlowest, kFastest);
  sshrt = SmoothStepHelperRealTime::CreateWithDuration(
      engine::Random::Range(kMinSwingSeconds, kMaxSwingSeconds));
}

void TimeScaleFluctuator::Update() {
  // The pause menu holds the time scale at 0; the swing waits for it.
  if (engine::Time::timeScale() <= 0.0f) return;
  TimeScaleHelper::SetTimeScale(engine::Mathf::SmoothStep(scaleA, scaleB, sshrt.GetPercentage()));
  if (music) music->SetPitch(PitchFor(engine::Time::timeScale()));
  if (sshrt.IsDone()) SetTargetTimeScale();
}

void TimeScaleFluctuator::OnDisable() {
  CancelInvoke();
  TimeScaleHelper::SetTimeScale(1.0f);
}

void TimeScaleFluctuator::DumpFields(engine::Fields& fields) const {
  fields.Add("scaleA", scaleA);
  fields.Add("scaleB", scaleB);
  fields.Add("swingProgress", sshrt.GetPercentage());
  fields.Add("timeScale", engine::Time::timeScale());
  fields.Add("musicPitch", music ? music->pitch() : 1.0f);
}

}  // namespace game
