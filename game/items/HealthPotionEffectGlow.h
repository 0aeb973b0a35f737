#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The glow around a drinking hero and on the HUD heart: it rises for 0.4 s, then fades over
// the rest of the heal and a few seconds more.
class HealthPotionEffectGlow : public engine::Behaviour {
  ENGINE_COMPONENT(HealthPotionEffectGlow)

 public:
  static constexpr float kRiseSeconds = 0.4f;
  static constexpr float kFadeExtraSeconds = 3.6f;
  static constexpr float kHeartGlowPeak = 0.5f;
  static constexpr float kHeartGlowEnd = -0.1f;

  engine::Ref<engine::SpriteRenderer> glow;
  float totalDuration = 0.0f;
  SmoothStepHelper ssh;
  float initialAlpha = 0.0f;
  float maxAlpha = 1.0f;
  // 0 rising, 1 fading.
  int32_t phase = 0;
  engine::Ref<Hero> hero;

  void InitWithDuration(float seconds);
  void Update() override;
};

}  // namespace game
