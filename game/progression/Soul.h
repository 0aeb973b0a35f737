#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Hero;

// A pooled soul bound to one hero. At every physics step it homes in on that hero, faster and
// faster; within reach it is collected, and the soul that fills the hero's soul cap levels the
// hero up.
class Soul : public engine::Behaviour {
  ENGINE_COMPONENT(Soul)

 public:
  // A soul this close to its hero's body is collected.
  static constexpr float kCollectDistance = 0.5f;
  static constexpr float kStartSpeed = 2.0f;
  // Units per second gained each second of flight.
  static constexpr float kAcceleration = 5.0f;
  // Each step the body keeps this fraction, times the step length, of its velocity.
  static constexpr float kVelocityDamping = 0.9f;
  static constexpr int kCollectDustParticles = 20;
  static constexpr float kMinDustPitch = 0.8f;
  static constexpr float kMaxDustPitch = 1.0f;
  static constexpr float kLevelUpRumbleIntensity = 0.45f;
  static constexpr float kLevelUpRumbleDuration = 0.3f;
  static constexpr int kMaxSoulsSparkles = 40;
  static constexpr int kLevelUpDustParticles = 40;
  static constexpr float kSoulsMaxedOutVoiceDelay = 1.5f;

  // The soul colour of combat-log texts.
  static constexpr const char* fontColor = "#8aeffe";

  engine::Ref<engine::ParticleSystem> mainParticles;
  engine::Ref<engine::ParticleSystem> trailParticles;
  // The hero this soul belongs to and homes in on.
  engine::Ref<Hero> hero;
  // World units per second.
  float speed = kStartSpeed;
  // The ring effect of a level-up.
  engine::Ref<engine::GameObject> levelUpExplosionPrefab;

  void Init(Hero* newHero);
  // Raises the hero's level, heals him, owes him a weapon chest, schedules the enemies' growth,
  // leaves a soul group and fires the blast that clears the monsters around him.
  void LevelUp(Hero& levellingHero);

  void FixedUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 protected:
  // One physics step of flying at the hero, faster every step; true once the soul is within
  // reach, and then it does not move.
  bool HomeIn(const Hero& target);
  void Collect(Hero& collector);
  // Back to the soul pool; a soul made outside the pool joins it here.
  void ReturnToPool();
};

}  // namespace game
