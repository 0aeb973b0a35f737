#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Archer;
class Hero;

// An archer's flying arrow: hurts the hero it strikes unless a raised shield is in the way,
// wounds other monsters, sticks in walls and flies through spike traps.
class ArcherArrow : public engine::Behaviour {
  ENGINE_COMPONENT(ArcherArrow)

 public:
  static constexpr float kSpeed = 16.0f;
  // Layer 20.
  static constexpr int kShieldMask = 1048576;

  // A point ahead of the arrow; it flies toward it.
  engine::Ref<engine::GameObject> carrot;
  bool hasHitSomething = false;
  engine::Ref<engine::AudioSource> makingContactAudioSource;
  int damage = 0;
  engine::Ref<Hero> hero;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::CircleCollider2D> circleCollider;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::AudioSource> launchSound;
  engine::Vector2 thisVelocity;
  engine::Ref<Archer> archer;

  void Init(Hero* newHero, Archer* newArcher);
  void ProcessCollision(engine::Collider2D& other);
  static std::string GetBlockedString();
  void AddArcherToHiddenArchersListIfNeeded();
  void HitShield(engine::Vector3 impactPoint);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // A raised shield's collider is a trigger, and so are spike traps.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDisable() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  engine::Vector3 ImpactPoint() const;
  void Blocked(engine::Vector3 at);
};

}  // namespace game
