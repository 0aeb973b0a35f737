#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Shakes the set-up scene's camera on a refused action; disabled while idle.
class LocalCoopSetupCameraShaker : public engine::Behaviour {
  ENGINE_COMPONENT(LocalCoopSetupCameraShaker)

 public:
  static constexpr float kDuration = 0.5f;
  static constexpr float kStartAmplitude = 0.2f;

  SmoothStepHelper ssh;

  void Shake();
  void Update() override;
};

}  // namespace game
