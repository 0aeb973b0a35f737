#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// A soul thrown out of a vial in a high arc; it stops where it lands.
class LevelUpVialSoul : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpVialSoul)

 public:
  static constexpr float kMinFlight = 0.75f;
  static constexpr float kMaxFlight = 1.25f;

  engine::Vector3 targetPosition;
  SmoothStepHelper ssh;

  void JumpToPosition(engine::Vector3 target);
  void FixedUpdate() override;
};

}  // namespace game
