/*
 * Rocks the base of the neck in eased swings, each to a random z angle over a random time, with
 * Update starting the next when one ends.
 */
#include "game/story/HydraBodyBase.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

void HydraBodyBase::Start() {
  SetNewQuaternions();
}

void HydraBodyBase::SetNewQuaternions() {
  // Starting from the current rotation keeps the base from jumping between swings.
  startQ = transform()->localRotation();
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.z = engine::Random::Range(kMinZ, kMaxZ);
  endQ = engine::Quaternion::Euler(euler);
  ssh = SmoothStepHelper::CreateWithDuration(engine::Random::Range(kSwingMin, kSwingMax));
}

void HydraBodyBase::Update() {
  const float a = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  transform()->SetLocalRotation(engine::Quaternion::Lerp(startQ, endQ, a));
  if (ssh.IsDone()) SetNewQuaternions();
}

}  // namespace game
