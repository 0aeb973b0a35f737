#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class FireMage;

// While on: both arms rise over the mage's head, the tell of a coming cast; then the cast follows.
class FireMageIsRaisingArms : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageIsRaisingArms)

 public:
  engine::Ref<FireMage> fireMage;
  SmoothStepHelper ssh;
  engine::Quaternion startQLeft;
  engine::Quaternion endQLeft;
  engine::Quaternion startQRight;
  engine::Quaternion endQRight;

  void RaiseArms();

  void Update() override;
};

}  // namespace game
