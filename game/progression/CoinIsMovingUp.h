#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A coin that rises and vanishes; only its removal a second after BeginMoving is left.
class CoinIsMovingUp : public engine::Behaviour {
  ENGINE_COMPONENT(CoinIsMovingUp)

 public:
  static constexpr float kLifetime = 1.0f;

  SmoothStepHelper ssh;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float endTime = 0.0f;

  void BeginMoving();
  // Called by name.
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
