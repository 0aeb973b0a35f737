#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The sparks a blade throws off a wall: they clear themselves away shortly after appearing.
class AxeSolidHitSparks : public engine::Behaviour {
  ENGINE_COMPONENT(AxeSolidHitSparks)

 public:
  static constexpr float kLifetime = 0.4f;

  void Awake() override;
  const engine::MethodTable& Methods() const override;

  // Called by name.
  void DestroyThis();
};

}  // namespace game
