/*
 * Blends both shoulders from rest to raised, then has the mage queue its cast.
 */
#include "game/monsters/FireMageIsRaisingArms.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/FireMage.h"

namespace game {

void FireMageIsRaisingArms::RaiseArms() {
  if (!fireMage || fireMage->IsStunned()) return;
  // At attackSpeed 1 the rise takes 0.5 s, at 2 a full second.
  ssh = SmoothStepHelper::CreateWithDuration(fireMage->attackSpeed * FireMage::kArmSeconds);
  // The blend starts from the rest pose, not the current one, so the shoulders are snapped there
  // below.
  startQLeft = engine::Quaternion::Euler(fireMage->leftShoulderDefaultLocalEulers);
  startQRight = engine::Quaternion::Euler(fireMage->rightShoulderDefaultLocalEulers);
  endQLeft = engine::Quaternion::Euler(fireMage->leftShoulderRaisedLocalEulers);
  endQRight = engine::Quaternion::Euler(fireMage->rightShoulderRaisedLocalEulers);
  fireMage->SetArmsAsLowered();
}

void FireMageIsRaisingArms::Update() {
  if (!fireMage || fireMage->IsStunned()) return;
  fireMage->BlendShoulders(startQLeft, endQLeft, startQRight, endQRight,
                           engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage()));
  if (!ssh.IsDone()) return;
  fireMage->CastInAMoment();
  // Switching off allows the next rise, since BeginRaisingArms skips a behaviour that is still
  // enabled.
  SetEnabled(false);
}

}  // namespace game
