#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

class Hero;

// A hydra's glob of acid: it chases its hero for a couple of seconds and bursts on the first
// thing it touches. A hero's raised shield facing it stops the burn; a monster it strikes is
// hurt and pushed too, and both are left dripping.
class HydraVomit : public engine::Behaviour {
  ENGINE_COMPONENT(HydraVomit)

 public:
  static constexpr float kTrailDelay = 0.15f;
  static constexpr float kChaseMin = 2.0f;
  static constexpr float kChaseMax = 3.5f;
  static constexpr float kSpeedMin = 3.5f;
  static constexpr float kSpeedMax = 4.5f;
  static constexpr float kSpinMax = 40.0f;
  static constexpr engine::Vector3 kPush{300.0f, 140.0f, 0.0f};
  static constexpr engine::Vector3 kBlockedPush{150.0f, 70.0f, 0.0f};

  // The point it flies toward; put on the hero each frame of the chase.
  engine::Ref<engine::GameObject> carrot;
  bool isIntact = false;
  float timeCreated = 0.0f;
  engine::Ref<Hero> hero;
  engine::Ref<engine::ParticleSystem> trailingParticles;
  float chaseDuration = 0.0f;
  engine::Ref<engine::GameObject> explosionPrefab;
  float rotationSpeed = 0.0f;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Vector3 fakeVelocity;
  engine::Vector3 previousPosition;
  float speed = 0.0f;
  int damage = 0;

  void Init(Hero* newHero);
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void EnableTrailParticles();
  void FinishColliding();
  void CreateCombatLogEntryForBlockingVomitWithShield();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Touch(engine::Collider2D& other, engine::Vector3 contactPoint);
  void StrikeHero(Hero& struck);
  void StrikeMonster(engine::GameObject& other);
  void StrikeShield(engine::Vector3 contactPoint);
};

}  // namespace game
