#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class FireMage;

// While on: both arms come back down after a cast; then the next attempt is scheduled.
class FireMageIsLoweringArms : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageIsLoweringArms)

 public:
  engine::Ref<FireMage> fireMage;
  SmoothStepHelper ssh;
  engine::Quaternion startQLeft;
  engine::Quaternion endQLeft;
  engine::Quaternion startQRight;
  engine::Quaternion endQRight;

  void LowerArms();

  void Update() override;
};

}  // namespace game
