#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hero;

// A zaerie: a floating bomb that falls and blows up some seconds after its death blow.
class Zaerie : public engine::Behaviour {
  ENGINE_COMPONENT(Zaerie)

 public:
  // Seconds from the death blow to the blast.
  static constexpr float kMinFuseSeconds = 3.0f;
  static constexpr float kMaxFuseSeconds = 4.0f;

  engine::Ref<Hero> hero;
  // Thins out as it is hurt.
  engine::Ref<engine::ParticleSystem> healthSmoke;
  engine::Ref<engine::ParticleSystem> flame;
  bool isDead = false;
  bool canSeeHero = false;

  void Init(Hero* newHero);
  void BeginExplosionCountdown();
  // The blast, at most once; called by name.
  void Explode();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
