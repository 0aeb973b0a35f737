#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Ogre;

// An ogre's stun bottle: held in the hand, then thrown, homing in on the hero ever faster
// until it bursts on him or on a shield.
class OgreBottle : public engine::Behaviour {
  ENGINE_COMPONENT(OgreBottle)

 public:
  // Units per second gained each second of flight.
  static constexpr float kHomingGain = 6.0f;
  static constexpr float kDamping = 2.0f;
  static constexpr float kBurstRadius = 1.75f;
  // Layers 9, 17 and 22: loose loot, bombs and debris.
  static constexpr int kBurstMask = 4325888;
  static constexpr float kMinHeroStun = 1.75f;
  static constexpr float kMaxHeroStun = 3.0f;

  engine::Ref<Hero> hero;
  bool hasExploded = false;
  bool hasBeenThrown = false;
  float speed = 0.0f;
  engine::Ref<engine::GameObject> explosionPrefab;
  engine::Ref<engine::ParticleSystem> trail;
  engine::Ref<Ogre> ogre;
  int damage = 0;
  engine::Ref<engine::GameObject> spritesContainer;
  // Degrees per second.
  float rotationSpeed = 0.0f;
  engine::Ref<engine::SpriteRenderer> mainSpriteRenderer;

  void Init(Hero* newHero);
  void ProcessTriggerCollision(engine::Collider2D& other);
  static std::string GetString_YourShieldBlockedOgreStunBottle();
  void Explode();
  void ReturnToPool();

  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDisable() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Blocked(Hero& h);
};

}  // namespace game
