#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Layers.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hero;

// The level-up blast, one shared instance under the UI root: it slays every monster within
// the radius of its circle collider around the levelling hero, then lingers on the hero with its
// particles for a few seconds.
class LevelUpSoulExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpSoulExplosion)

 public:
  static constexpr float kLinger = 5.0f;
  static constexpr int kPart1Particles = 50;
  static constexpr int kPart2Particles = 50;
  static constexpr int kPart3Particles = 1;
  static constexpr int kFlungLayersMask =
      layers::Mask({layers::kLoot, layers::kBombs, layers::kDebris});
  // Bombs caught in the blast take this many times the hero's base damage.
  static constexpr int kBombDamageFactor = 2;

  engine::Ref<engine::ParticleSystem> part1;
  engine::Ref<engine::ParticleSystem> part2;
  engine::Ref<engine::ParticleSystem> part3;
  engine::Ref<Hero> hero;
  SmoothStepHelper ssh;

  void Execute(Hero* newHero);

  void LateUpdate() override;
};

}  // namespace game
