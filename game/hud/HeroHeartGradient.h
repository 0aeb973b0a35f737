#pragma once

#include "game/hud/HeroGlowGradient.h"

namespace game {

// The glow around the hero on heart and health-globe pick-ups, regeneration and health on hit or
// kill.
class HeroHeartGradient : public HeroGlowGradient {
  ENGINE_COMPONENT(HeroHeartGradient)

 public:
  static constexpr float kDuration = 1.0f;
  static constexpr float kMaxAlpha = 0.2706f;

  void Awake() override;
};

}  // namespace game
