#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;

// The green glow round a glob, growing as it flies.
class HydraVomitGradient : public engine::Behaviour {
  ENGINE_COMPONENT(HydraVomitGradient)

 public:
  static constexpr float kGrowSeconds = 2.4f;
  static constexpr float kFullScale = 0.6f;
  static constexpr float kFadeSeconds = 1.2f;
  static constexpr float kFullAlpha = 0.2863f;

  SmoothStepHelper ssh;
  bool isFadingOut = false;
  engine::Ref<Hero> hero;

  void Awake() override;
  void Update() override;
  void FadeOut();
};

}  // namespace game
