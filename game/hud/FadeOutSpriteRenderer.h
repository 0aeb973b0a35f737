#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Fades the sprite of its object out over duration seconds, then removes itself; the object
// and its now clear sprite stay. Whoever adds it sets duration.
class FadeOutSpriteRenderer : public engine::Behaviour {
  ENGINE_COMPONENT(FadeOutSpriteRenderer)

 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float origAlpha = 0.0f;
  float duration = 0.0f;
  SmoothStepHelper ssh;

  void Start() override;
  void Update() override;
};

}  // namespace game
