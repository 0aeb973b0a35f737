#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelUpStatue;

// The bobbing arrow over the level-up statue, shown while a hero carries a soul group and the
// statue is free.
class LevelUpStatueArrow : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpStatueArrow)

 public:
  engine::Ref<LevelUpStatue> statue;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  SmoothStepHelper ssh;
  engine::Vector3 basePosition;
  engine::Vector3 highPosition;
  // Seconds per bob.
  float duration = 0.0f;

  void LateUpdate() override;
};

}  // namespace game
