#pragma once

#include "game/hud/HeroGlowGradient.h"

namespace game {

// The glow around the hero on a level-up statue's soul reaching the hero.
class HeroSoulGradient : public HeroGlowGradient {
  ENGINE_COMPONENT(HeroSoulGradient)

 public:
  static constexpr float kDuration = 0.95f;
  static constexpr float kMaxAlpha = 0.2745f;

  void Awake() override;
};

}  // namespace game
