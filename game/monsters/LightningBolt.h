#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// One segment of a lightning chain: fades out over 0.7 s and removes itself.
class LightningBolt : public engine::Behaviour {
  ENGINE_COMPONENT(LightningBolt)

 public:
  static constexpr float kLifeSeconds = 0.7f;
  static constexpr float kStartAlpha = 0.9f;

  // Where the next segment starts.
  engine::Ref<engine::GameObject> middle;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float startTime = 0.0f;
  float endTime = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
