#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collision2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class RocketLauncher;

// A rocket of the launcher: inert while loaded, then it flies straight at a fixed speed and
// blows up against the first thing it meets that is not a hero, a shield or another rocket.
class RocketLauncherRocket : public engine::Behaviour {
  ENGINE_COMPONENT(RocketLauncherRocket)

 public:
  static constexpr float kSpeed = 16.0f;
  static constexpr float kBlastRadius = 2.0f;
  // A rocket out of sight this long is gone, unless hidden archers may still be in its way.
  static constexpr float kUnseenLifetime = 0.5f;
  // The blast shows this long before rocket and blast are removed.
  static constexpr float kRemovalDelay = 1.2f;
  static constexpr int kIcicleShards = 20;
  static constexpr float kRumble = 0.2f;
  static constexpr float kRumbleSeconds = 0.1f;

  // A point a little ahead, that the rocket flies toward.
  engine::Ref<engine::GameObject> carrot;
  engine::Ref<engine::ParticleSystem> flame;
  engine::Ref<engine::GameObject> explosionPrefab;
  engine::Ref<engine::GameObject> explosion;
  bool hasExploded = false;
  engine::Ref<RocketLauncher> rocketLauncher;
  // Switched on to match the shrine boons.
  engine::Ref<engine::GameObject> doubleDamageEffect;
  engine::Ref<engine::GameObject> coldEffect;
  engine::Ref<engine::GameObject> fireEffect;
  engine::Ref<engine::ParticleSystem> fireEffectParticles1;
  engine::Ref<engine::ParticleSystem> fireEffectParticles2;

  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnBecameInvisible() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // Runs once: the blast, its damage through the explosion resolver, and a boss body struck
  // directly takes the damage as well. `touched` is what the rocket flew into; none when
  // lightning or a pinwheel set it off.
  void Explode(engine::GameObject* touched);
  void DestroyIfStillNotVisible();
  void DestroyRocketAndExplosion();

 private:
  Hero* LauncherHero() const;
  void HitBossDirectly(engine::GameObject& touched, Hero* hero, int damage, bool isCrit);
};

// The rocket's blast: a circle that fades over 1.1 s and a bang.
class RocketLauncherExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(RocketLauncherExplosion)

 public:
  static constexpr float kDuration = 1.1f;
  static constexpr float kCircleAlpha = 0.5608f;
  static constexpr float kBangPitchMin = 0.8f;
  static constexpr float kBangPitchMax = 1.0f;

  engine::Ref<engine::SpriteRenderer> circleGradient;
  float startTime = 0.0f;
  float endTime = 0.0f;
  float duration = 0.0f;

  void Init(Hero* hero);
  void Update() override;
};

// The frost on a rocket fired under the cold boon.
class RocketColdEffect : public engine::Behaviour {
  ENGINE_COMPONENT(RocketColdEffect)

 public:
  engine::Ref<engine::GameObject> circleGradient;
  engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace game
