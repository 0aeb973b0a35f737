#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The burst where a heart was picked up; it removes itself after a second.
class HeartPickup : public engine::Behaviour {
  ENGINE_COMPONENT(HeartPickup)

 public:
  static constexpr float kLifetime = 1.0f;

  // Called by name.
  void DestroyThis();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
