#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Didor's bobbing part: it rises and sinks half a unit about its rest height, one leg every
// `duration` seconds.
class DidorBody : public engine::Behaviour {
  ENGINE_COMPONENT(DidorBody)

 public:
  static constexpr float kBobHeight = 0.5f;

  float duration = 1.0f;
  SmoothStepHelper ssh;
  // Whether the current leg rises; its starting value decides the first leg.
  bool movingUp = false;
  float yA = 0.0f;
  float yB = 0.0f;

  void ChangeDirection();
  void Start() override;
  void Update() override;
};

}  // namespace game
