#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A flame ball's trail, left behind when the ball bursts and removed a moment later.
class FireMageFlameBallParticles : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageFlameBallParticles)

 public:
  static constexpr float kLingerSeconds = 0.6f;

  void DestroyInAMoment();
  // Called by name.
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
