/*
 * Jitters a transform by random local offsets that shrink to nothing; BeginShaking switches Update
 * on, and Update switches itself off when the timer is done.
 */
#include "game/story/DidorShaker.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

void DidorShaker::BeginShaking() {
  ssh = SmoothStepHelper::CreateWithDuration(kShakeSeconds);
  SetEnabled(true);
}

void DidorShaker::Update() {
  if (ssh.IsDone()) {
    // Without this the last random offset would stay.
    transform()->SetLocalPosition(engine::Vector3::zero());
    SetEnabled(false);
    return;
  }
  // Halfway through, a is 0.125.
  const float a = engine::Mathf::SmoothStep(kStartAmplitude, 0.0f, ssh.GetPercentage());
  transform()->SetLocalPosition({engine::Random::Range(-a, a), engine::Random::Range(-a, a), 0.0f});
}

}  // namespace game
