#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hero;
class HealthPotionEffectGlow;

// The swirls about a drinking hero: they spin about the hero's upright axis while on, and
// keep their glow upright and its size whatever way the hero faces.
class HealthPotionSwirls : public engine::Behaviour {
  ENGINE_COMPONENT(HealthPotionSwirls)

 public:
  static constexpr float kLingerSeconds = 3.5f;

  // Degrees per second.
  float rotationSpeed = 0.0f;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<HealthPotionEffectGlow> glow;
  engine::Ref<Hero> hero;

  void EnableSwirls();
  // Called by name.
  void DisableSwirls();
  void DisableComponent();

  void Update() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
