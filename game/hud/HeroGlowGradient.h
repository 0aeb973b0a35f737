#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A soft glow around the hero that fades out once each time its object is switched on. The
// heart and soul glows differ only in their length and strength.
class HeroGlowGradient : public engine::Behaviour {
 public:
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = 0.0f;
  float maxAlpha = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
