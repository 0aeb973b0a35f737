#include "game/monsters/FireMageIsLoweringArms.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

bool FireMageIsLoweringArms::Stunned() const {
  const Monster* m = fireMage ? fireMage->monster.get() : nullptr;
  return m && m->monsterIsStunned && m->monsterIsStunned->isStunned;
}

void FireMageIsLoweringArms::LowerArms() {
  if (!fireMage || Stunned()) return;
  ssh = SmoothStepHelper::CreateWithDuration(fireMage->attackSpeed * FireMage::kArmSeconds);
  if (fireMage->leftShoulder) startQLeft = fireMage->leftShoulder->transform()->localRotation();
  if (fireMage->rightShoulder) startQRight = fireMage->rightShoulder->transform()->localRotation();
  endQLeft = engine::Quaternion::Euler(fireMage->leftShoulderDefaultLocalEulers);
  endQRight = engine::Quaternion::Euler(fireMage->rightShoulderDefaultLocalEulers);
}

void FireMageIsLoweringArms::Update() {
  if (!fireMage || Stunned()) return;
  const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  if (fireMage->leftShoulder) {
    fireMage->leftShoulder->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(startQLeft, endQLeft, s));
  }
  if (fireMage->rightShoulder) {
    fireMage->rightShoulder->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(startQRight, endQRight, s));
  }
  if (!ssh.IsDone()) return;
  fireMage->RaiseArmsInAMoment();
  SetEnabled(false);
}

}  // namespace game
