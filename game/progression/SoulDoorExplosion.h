#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The rings a level-up statue shows when it takes in a hero's souls.
class SoulDoorExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(SoulDoorExplosion)

 public:
  static constexpr float kDuration = 1.2f;

  engine::Ref<engine::SpriteRenderer> circleA;
  engine::Ref<engine::SpriteRenderer> circleB;
  SmoothStepHelper ssh;

  void Start() override;
  void Update() override;
};

}  // namespace game
