#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The flash a flame ball leaves where it burst: a circle that fades over 0.9 s.
class FireMageFlameBallExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageFlameBallExplosion)

 public:
  static constexpr float kFadeSeconds = 0.9f;
  static constexpr float kLifeSeconds = 1.0f;
  static constexpr float kStartAlpha = 0.502f;

  engine::Ref<engine::SpriteRenderer> circle;
  SmoothStepHelper smoothStepHelper;

  void Init(Hero* newHero);
  // Called by name.
  void DestroyThis();

  void Update() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
