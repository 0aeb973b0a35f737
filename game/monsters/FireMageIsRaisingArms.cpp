#include "game/monsters/FireMageIsRaisingArms.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

bool FireMageIsRaisingArms::Stunned() const {
  const Monster* m = fireMage ? fireMage->monster.get() : nullptr;
  return m && m->monsterIsStunned && m->monsterIsStunned->isStunned;
}

void FireMageIsRaisingArms::RaiseArms() {
  if (!fireMage || Stunned()) return;
  ssh = SmoothStepHelper::CreateWithDuration(fireMage->attackSpeed * FireMage::kArmSeconds);
  startQLeft = engine::Quaternion::Euler(fireMage->leftShoulderDefaultLocalEulers);
  startQRight = engine::Quaternion::Euler(fireMage->rightShoulderDefaultLocalEulers);
  endQLeft = engine::Quaternion::Euler(fireMage->leftShoulderRaisedLocalEulers);
  endQRight = engine::Quaternion::Euler(fireMage->rightShoulderRaisedLocalEulers);
  fireMage->SetArmsAsLowered();
}

void FireMageIsRaisingArms::Update() {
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
  fireMage->CastInAMoment();
  SetEnabled(false);
}

}  // namespace game
