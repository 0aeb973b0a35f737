/*
 * Blends both shoulders to their rest pose; the mage calls LowerArms before enabling it, and it
 * switches itself off when done.
 */
#include "game/monsters/FireMageIsLoweringArms.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/FireMage.h"

namespace game {

void FireMageIsLoweringArms::LowerArms() {
  if (!fireMage || fireMage->IsStunned()) return;
  ssh = SmoothStepHelper::CreateWithDuration(fireMage->attackSpeed * FireMage::kArmSeconds);
  // Starts from the current rotation, because CastFlameBall has turned the shoulders toward its
  // target and giving up can catch them in another pose.
  if (fireMage->leftShoulder) startQLeft = fireMage->leftShoulder->transform()->localRotation();
  if (fireMage->rightShoulder) startQRight = fireMage->rightShoulder->transform()->localRotation();
  endQLeft = engine::Quaternion::Euler(fireMage->leftShoulderDefaultLocalEulers);
  endQRight = engine::Quaternion::Euler(fireMage->rightShoulderDefaultLocalEulers);
}

void FireMageIsLoweringArms::Update() {
  if (!fireMage || fireMage->IsStunned()) return;
  fireMage->BlendShoulders(startQLeft, endQLeft, startQRight, endQRight,
                           engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage()));
  if (!ssh.IsDone()) return;
  // Keeps the attack chain going.
  fireMage->RaiseArmsInAMoment();
  SetEnabled(false);
}

}  // namespace game
