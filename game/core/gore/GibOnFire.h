#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The flames on a body part of a monster that burned to death. They burn a while, die down
// and go.
class GibOnFire : public engine::Behaviour {
  ENGINE_COMPONENT(GibOnFire)

 public:
  // The tint of a burnt part.
  static constexpr engine::Color charredColor{0.4706f, 0.4f, 0.4f, 1.0f};
  static constexpr float kMinBurnSeconds = 5.0f;
  static constexpr float kMaxBurnSeconds = 8.0f;
  // The last embers go this long after the flames have died down.
  static constexpr float kEmberSeconds = 0.7f;

  engine::Ref<engine::ParticleSystem> flames;
  SmoothStepHelper ssh;
  float origEmissionRate = 0.0f;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  // Lights the flames; they die down 5 to 8 s later.
  void Engulf();
  // Called by name.
  void DouseFlames();
  // Called by name: the fire object goes.
  void DestroyThis();
};

}  // namespace game
