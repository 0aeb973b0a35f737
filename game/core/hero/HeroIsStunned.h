#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenTexture;
}

namespace game {

// The hero's stun: on from Stun until "TurnOffStun". The hero can't act meanwhile, slumps,
// and the screen carries a fading tint. A second stun while stunned is ignored.
class HeroIsStunned : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsStunned)

 public:
  static constexpr float kOverlayAlpha = 0.1608f;

  engine::Ref<engine::ScreenTexture> overlay;
  SmoothStepHelper ssh;

  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;

  void Stun(float seconds);
  void TurnOffStun();
};

}  // namespace game
