#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Shakes Didor's body about its rest place for half a second after each hit, dying away.
// Off while still.
class DidorShaker : public engine::Behaviour {
  ENGINE_COMPONENT(DidorShaker)

 public:
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kStartAmplitude = 0.25f;

  SmoothStepHelper ssh;

  // A shake under way starts over.
  void BeginShaking();
  void Update() override;
};

}  // namespace game
