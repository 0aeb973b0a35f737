#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/Timer.h"
#include "game/monsters/BloatBase.h"
#include "game/monsters/ShadeState.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Hero;

// A shade: a shadowy bloat, named and scaled like one, that glides after the hero it spotted
// instead of hopping, and never bursts. Only the developer console makes one.
class Shade : public BloatBase {
  ENGINE_COMPONENT(Shade)

 public:
  // It aims this far above or below a hero on another level (world units).
  static constexpr float kLevelOffset = 3.0f;
  static constexpr float kSlideSeconds = 2.0f;

  engine::Ref<engine::Rigidbody2D> thisRigidbody;
  engine::Vector2 startSlidePosition;
  engine::Vector2 endSlidePosition;
  Timer slideTimer;
  ShadeState state = ShadeState::Patrolling;

  // The kind's part of the monster's set-up: the bloat's name and stats, the first sway.
  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void OnBodyLeftView() override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  void Reset();
  // Where it glides to: level with the hero, or 3 units short of his height.
  engine::Vector3 SlideTarget() const;
  void OnCameIntoView();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
