#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace game {

// An older hop every two seconds, the way the body faces.
class MonsterJumpsLikeFrog : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterJumpsLikeFrog)

 public:
  static constexpr float kHopSeconds = 2.0f;

  engine::Vector2 force;

  // Called by name.
  void Jump();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
