#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Conductor;

// The conductor's charge halo, the tell of a coming strike: a faint glow that fades in over
// the last half second of the charge and out again, flashing bright when the strike is fired.
class ConductorGradient : public engine::Behaviour {
  ENGINE_COMPONENT(ConductorGradient)

 public:
  static constexpr float kDuration = 0.5f;
  static constexpr float kChargeAlpha = 0.0784f;
  static constexpr float kFlashAlpha = 0.4f;

  engine::Ref<engine::SpriteRenderer> circleGradient;
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = kDuration;
  bool fadingIn = false;
  float alphaPercentage = kChargeAlpha;
  bool justShotLightning = false;
  engine::Ref<Conductor> conductor;

  void BeginLightingUp();
  void SetAlpha(float a);

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
