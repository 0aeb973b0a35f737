#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// The burst a zaerie leaves when it blows up: a fading glow, fire and smoke, back to its pool
// after two seconds.
class ZaerieExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(ZaerieExplosion)

 public:
  static constexpr float kGlowSeconds = 1.2f;
  static constexpr float kLifeSeconds = 2.0f;
  static constexpr int kFireParticles = 80;
  static constexpr int kSmokeParticles = 40;
  static constexpr float kGlowAlpha = 0.5f;

  SmoothStepHelper ssh;
  engine::Ref<engine::SpriteRenderer> gradient;
  engine::Ref<Hero> hero;
  engine::Ref<engine::ParticleSystem> orangeExplosion;
  engine::Ref<engine::ParticleSystem> smoke;
  engine::Ref<engine::AudioSource> thisAudioSource;

  void Init(Hero* newHero);
  // Back to the pool; called by name.
  void DestroyThis();

  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
