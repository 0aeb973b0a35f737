#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenTexture;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// Two rings that burst out of a hero who levels up.
class SoulLevelUpExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(SoulLevelUpExplosion)

 public:
  static constexpr float kDuration = 1.6f;
  // Both rings grow from these sizes and fade from these alphas.
  static constexpr float kRingAStartScale = 0.4f;
  static constexpr float kRingAEndScale = 1.1f;
  static constexpr float kRingBStartScale = 0.1f;
  static constexpr float kRingBEndScale = 0.3f;
  static constexpr float kRingAStartAlpha = 0.345f;
  static constexpr float kRingBStartAlpha = 0.671f;

  engine::Ref<engine::SpriteRenderer> circleA;
  engine::Ref<engine::SpriteRenderer> circleB;
  SmoothStepHelper ssh;
  // Never shown.
  engine::Ref<engine::ScreenTexture> levelUpText;

  void Init(Hero* hero);
  // One frame of the two rings at progress p, growing to the given end scales.
  static void AnimateRings(engine::SpriteRenderer* a, engine::SpriteRenderer* b, float p,
                           float aEndScale, float bEndScale);

  void Update() override;
};

}  // namespace game
