#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The short golden flash where a coin was picked up.
class CoinPickupSparkles : public engine::Behaviour {
  ENGINE_COMPONENT(CoinPickupSparkles)

 public:
  static constexpr float kDuration = 1.0f;
  // Alpha of the flash at its start; it fades to nothing over its second.
  static constexpr float kStartAlpha = 0.3765f;

  engine::Ref<engine::SpriteRenderer> circleGradient;
  SmoothStepHelper circleSmoothHelper;

  void Init(Hero* hero);
  // Called by name.
  void DestroyThis();

  void Update() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
