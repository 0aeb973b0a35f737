#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The red vignette that darkens around a hero whose health is low: the lower the health of
// the worst-off warned hero, the darker it is. In co-op it grows until it covers the screen.
class HeroBloodRadiusOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(HeroBloodRadiusOverlay)

 public:
  // Growth steps of the co-op fit, and the factor of each step.
  static constexpr int kMaxGrowSteps = 50;
  static constexpr float kGrowFactor = 1.1f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Hero 1, from the UI root.
  engine::Ref<Hero> hero;
  engine::Vector3 originalScale;
  engine::Color vextalColor;

  void Awake() override;
  void Update() override;

 private:
  void FitScreenInCoop();
};

}  // namespace game
