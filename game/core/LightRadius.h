#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glow whose brightness flickers a little every frame.
class LightRadius : public engine::Behaviour {
  ENGINE_COMPONENT(LightRadius)

 public:
  static constexpr float kFlicker = 0.02f;

  float origAlpha = 1.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Start() override;
  void Update() override;
};

}  // namespace game
