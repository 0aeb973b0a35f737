#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The flames on a body part of a monster that burned to death.
class GibOnFire : public engine::Behaviour {
  ENGINE_COMPONENT(GibOnFire)

 public:
  // The tint of a burnt part.
  static constexpr engine::Color charredColor{0.4706f, 0.4f, 0.4f, 1.0f};
  static constexpr float kMinBurnSeconds = 5.0f;
  static constexpr float kMaxBurnSeconds = 8.0f;

  engine::Ref<engine::ParticleSystem> flames;

  // Lights the flames and douses them 5 to 8 s later.
  void Engulf();
  // Called by name.
  void Douse();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
