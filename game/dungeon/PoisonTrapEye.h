#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glowing eye of an acid trap; it goes dark when the trap breathes.
class PoisonTrapEye : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonTrapEye)

 public:
  static constexpr float kFadeSeconds = 2.5f;

  SmoothStepHelper ssh;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void Update() override;
  void FadeOut();
};

}  // namespace game
