#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/dungeon/PoisonCloudState.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

// Grows an acid cloud's contact circle shortly after its birth and shrinks it as it dissolves.
class PoisonCloudColliderResizer : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonCloudColliderResizer)

 public:
  static constexpr float kFullRadius = 0.86f;
  static constexpr float kGrowDelay = 0.25f;
  static constexpr float kGrowSeconds = 2.25f;
  static constexpr float kShrinkSeconds = 2.5f;
  // Box2D wants a circle with some size; this is too small to touch anything (chosen).
  static constexpr float kSmallestRadius = 0.01f;

  PoisonCloudState state = PoisonCloudState::Growing;
  // The cloud's contact area.
  engine::Ref<engine::CircleCollider2D> circle;
  SmoothStepHelper ssh;

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  // Called by name.
  void Grow();
  void Shrink();
};

}  // namespace game
