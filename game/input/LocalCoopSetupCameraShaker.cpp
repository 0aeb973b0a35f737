/*
 * Jitters the camera's local position by random offsets that shrink to nothing over half a second,
 * then disables itself.
 */
#include "game/input/LocalCoopSetupCameraShaker.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

void LocalCoopSetupCameraShaker::Shake() {
  ssh = SmoothStepHelper::CreateWithDuration(kDuration);
  SetEnabled(true);
}

void LocalCoopSetupCameraShaker::Update() {
  const float a = engine::Mathf::SmoothStep(kStartAmplitude, 0.0f, ssh.GetPercentage());
  const float z = transform()->localPosition().z;
  const float r1 = engine::Random::Range(-a, a);
  const float r2 = engine::Random::Range(-a, a);
  // x swings twice as far as y, up to 0.4 at first; z is kept.
  transform()->SetLocalPosition({2.0f * r1, r2, z});
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
