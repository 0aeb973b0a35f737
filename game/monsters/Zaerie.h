#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Monster;
class ObjectIsFlipping;
class ZaerieHandSaw;

// A zaerie: a small flyer pushed toward the last place it saw a hero, ramming him with the saw
// on its arm. Slain, it falls and blows up on its first contact or a few seconds later.
class Zaerie : public MonsterKind {
  ENGINE_COMPONENT(Zaerie)

 public:
  // Every hit throws it back along its own flight, twice as fast.
  static constexpr float kHitKnockback = -2.0f;
  // Smoke particles a second at full health.
  static constexpr float kFullSmoke = 30.0f;
  // The death blow's push and spin.
  static constexpr float kFallForce = 100.0f;
  static constexpr float kMinFallTorque = 90.0f;
  static constexpr float kMaxFallTorque = 180.0f;
  static constexpr const char* fontColor = "#9198aa";
  // Seconds from the death blow to the blast.
  static constexpr float kMinFuseSeconds = 3.0f;
  static constexpr float kMaxFuseSeconds = 4.0f;
  static constexpr float kMinForce = 125.0f;
  static constexpr float kMaxForce = 175.0f;
  // Degrees per second it rights itself by.
  static constexpr float kUprightSpeed = 200.0f;
  static constexpr float kInertia = 0.07f;
  // Layers 8, 9, 13, 17, 20 and 22.
  static constexpr int kBlastMask = 5382912;
  static constexpr float kBlastRadius = 1.0f;

  engine::Ref<Monster> monster;
  engine::Ref<ZaerieHandSaw> handSaw;
  // Degrees per second.
  float handSawSpinSpeed = -900.0f;
  // The saw arm, aimed at the hero.
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::SpriteRenderer> bodyContainerSpriteRenderer;
  engine::Ref<Hero> hero;
  float forceSpeed = 150.0f;
  engine::Ref<ObjectIsFlipping> flip;
  float lastTimeHitHero = -2.0f;
  engine::Ref<engine::AudioSource> bounceSound;
  engine::Ref<engine::ParticleSystem> flame;
  engine::Ref<engine::AudioSource> deathSound;
  // Thins out as it is hurt.
  engine::Ref<engine::ParticleSystem> healthSmoke;
  bool isDead = false;
  bool hasMoved = false;
  engine::Vector3 heroLastKnownPosition;
  bool canSeeHero = false;
  engine::Ref<engine::Rigidbody2D> thisRigidbody2D;

  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void OnBodyLeftView() override;
  // Thrown back by every hit; the smoke thins with its health.
  void OnHurt(Monster& monster, DamageImpactType impactType) override;
  // It falls, spins and blows up a few seconds later.
  bool TakesOverDeath(Monster& monster) override;
  void OnSlain(Monster& monster) override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  bool CanBeElite() const override;
  void BeginExplosionCountdown();
  // The blast, at most once; called by name.
  void Explode();
  // Its saw cut a hero or met a shield: it is thrown back off the other object.
  void BounceBack(float otherX);
  bool IsStunned() const;
  // The body came on screen or left it: it hangs still while unseen.
  void OnCameIntoView();
  void OnLeftView();

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
