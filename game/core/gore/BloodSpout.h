#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A short-lived gush of blood; it removes itself after a few seconds.
class BloodSpout : public engine::Behaviour {
  ENGINE_COMPONENT(BloodSpout)

 public:
  static constexpr float kLifeSeconds = 6.0f;

  void Start() override;
  const engine::MethodTable& Methods() const override;
  // Called by name.
  void DestroyThis();
};

}  // namespace game
