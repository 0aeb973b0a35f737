#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Breathes the set-up's highlight between two brightnesses, a second each way.
class LocalCoopSetupChoiceGlow : public engine::Behaviour {
  ENGINE_COMPONENT(LocalCoopSetupChoiceGlow)

 public:
  static constexpr float kPeriod = 1.0f;
  static constexpr float kDim = 0.4f;
  static constexpr float kBright = 0.6f;

  SmoothStepHelper ssh;
  bool gettingBright = true;

  void OnEnable() override;
  void Update() override;

 private:
  bool started_ = false;
};

}  // namespace game
