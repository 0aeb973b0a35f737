#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// The idle sway of a creature's shoulders: a little rise and a rock of 1.5 degrees either way.
// The first half-sway is cut short by a random amount, so that creatures do not sway in step.
class CreatureShoulders : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureShoulders)

 public:
  static constexpr float kSwayDegrees = 1.5f;
  static constexpr float kRise = 0.0165f;

  SmoothStepHelper ssh;
  bool movingUp = false;
  // Seconds per half-sway.
  float duration = 1.0f;
  // The rest local y.
  float origY = 0.0f;
  engine::Quaternion qA;
  engine::Quaternion qB;

  // Restarts the current half-sway.
  void BeginMoving();

  void Start() override;
  void Update() override;
};

}  // namespace game
