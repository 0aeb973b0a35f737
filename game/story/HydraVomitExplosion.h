#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Hero;

// The acid splash where a glob bursts or a body falls into the pool.
class HydraVomitExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(HydraVomitExplosion)

 public:
  static constexpr float kLifeSeconds = 1.4f;
  static constexpr float kPitchMin = 0.85f;
  static constexpr float kPitchMax = 1.15f;
  static constexpr int kSplashParticles = 24;

  void Init(Hero* hero);
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
