#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Fades a decal out over a few seconds and then removes it.
class DecalFader : public engine::Behaviour {
  ENGINE_COMPONENT(DecalFader)

 public:
  static constexpr float kFadeSeconds = 5.0f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  SmoothStepHelper ssh;
  // The alpha when fading began.
  float startingA = 1.0f;

  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
