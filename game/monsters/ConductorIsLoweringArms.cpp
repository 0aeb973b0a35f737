/*
 * Turns both shoulders from their current pose back to the conductor's stored rest pose.
 * LowerArmsInAMoment delays the start, BeginLowering records the poses and enables the component,
 * and Update blends until the time is up and then switches it off.
 */
#include "game/monsters/ConductorIsLoweringArms.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/monsters/Conductor.h"

namespace game {

void ConductorIsLoweringArms::LowerArmsInAMoment() {
  Invoke("BeginLowering", engine::Random::Range(kMinDelay, kMaxDelay));
}

void ConductorIsLoweringArms::BeginLowering() {
  if (!conductor) return;
  // Scales with attackSpeed: at 1.5 the arms take 0.6 s. The start rotations are taken now, so the
  // motion begins wherever the last aim left the arms.
  ssh = SmoothStepHelper::CreateWithDuration(conductor->attackSpeed * kSeconds);
  if (conductor->leftShoulder) {
    leftShoulderStartQ = conductor->leftShoulder->transform()->localRotation();
  }
  if (conductor->rightShoulder) {
    rightShoulderStartQ = conductor->rightShoulder->transform()->localRotation();
  }
  leftShoulderEndQ = engine::Quaternion::Euler(conductor->leftShoulderDefaultLocalEulers);
  rightShoulderEndQ = engine::Quaternion::Euler(conductor->rightShoulderDefaultLocalEulers);
  SetEnabled(true);
}

void ConductorIsLoweringArms::Update() {
  if (!conductor) return;
  const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  if (conductor->leftShoulder) {
    conductor->leftShoulder->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(leftShoulderStartQ, leftShoulderEndQ, s));
  }
  if (conductor->rightShoulder) {
    conductor->rightShoulder->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(rightShoulderStartQ, rightShoulderEndQ, s));
  }
  // Checked after the blend, so the final pose is applied before Update stops.
  if (ssh.IsDone()) SetEnabled(false);
}

const engine::MethodTable& ConductorIsLoweringArms::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("BeginLowering", &ConductorIsLoweringArms::BeginLowering)});
  return t;
}

}  // namespace game
