#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Didor;
class Hero;

// A ball of lightning lobbed by Didor: it bounces about the room a few times, faster at each
// bounce, and ends on a hero (who takes lightning damage unless his raised shield faces it),
// on a shield, or when its bounces run out.
class DidorGlowball : public engine::Behaviour {
  ENGINE_COMPONENT(DidorGlowball)

 public:
  static constexpr int kSplashParticles = 60;
  static constexpr int kMinBounces = 5;
  static constexpr int kMaxBouncesExclusive = 8;
  static constexpr float kMinSpeedUp = 1.01f;
  static constexpr float kMaxSpeedUp = 1.1f;

  engine::Ref<engine::ParticleSystem> splashHit;
  int bounces = 0;
  int maxBounces = kMinBounces;
  engine::Ref<Didor> didor;
  engine::Ref<engine::AudioSource> destroySound;
  engine::Ref<Hero> hero;
  engine::Ref<engine::Rigidbody2D> thisRigidbody2D;
  bool heroHasBeenHit = false;

  void Init(Hero* newHero);
  // What touched the ball, and where; a shield's trigger gives the ball's own place.
  void ProcessCollision(engine::Collider2D& other, engine::Vector3 contactPoint);
  void ProcessHero(Hero& touched, engine::Vector3 contactPoint);
  void FinishUpFrame();
  void WriteCombatLogEntry_ShieldBlockedDidorGlowball() const;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDisable() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Block(Hero& blocker, engine::Vector3 at);
  void PlayDestroySound() const;
  void End();
  bool ended_ = false;
};

}  // namespace game
