#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Conductor;

// While on: both of the conductor's arms come back down to their rest pose.
class ConductorIsLoweringArms : public engine::Behaviour {
  ENGINE_COMPONENT(ConductorIsLoweringArms)

 public:
  static constexpr float kSeconds = 0.4f;
  static constexpr float kMinDelay = 0.35f;
  static constexpr float kMaxDelay = 0.45f;

  engine::Ref<Conductor> conductor;
  SmoothStepHelper ssh;
  engine::Quaternion leftShoulderStartQ;
  engine::Quaternion leftShoulderEndQ;
  engine::Quaternion rightShoulderStartQ;
  engine::Quaternion rightShoulderEndQ;

  // Called by name.
  void BeginLowering();
  void LowerArmsInAMoment();

  void Update() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
