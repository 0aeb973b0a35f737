#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/WeaponWithAutoaim.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossBody;
class Creature;
class Hero;

// The ice wand works only while the hero stands still: then it locks onto the nearest monster
// in front that it can see (else a boss body), and each press of Attack sends a homing bolt
// that hurts, lifts and chills the target. Without a lock, Attack only raises the arm.
class IceWand : public WeaponWithAutoaim {
  ENGINE_COMPONENT(IceWand)

 public:
  // Ice texts in the combat log.
  static constexpr const char* fontColor = "#80dbf2";

  static constexpr float kLockRadius = 11.0f;
  static constexpr int kScanSlots = 20;
  static constexpr float kLockedRingScale = 2.3f;
  static constexpr float kIdleRingScale = 1.1f;
  static constexpr float kBoltPitchMin = 0.9f;
  static constexpr float kBoltPitchMax = 1.1f;
  static constexpr int kLaunchParticles = 30;

  // Poses, degrees around the view axis.
  static constexpr float kRightArmRestAngle = 60.0f;
  static constexpr float kLeftArmRestAngle = 7.146149f;
  static constexpr float kWandRestAngle = -90.0f;
  static constexpr float kWandScale = 0.15f;
  static constexpr float kWandAimAngle = 180.0f;
  static constexpr engine::Vector3 kWandAimPosition{0.0f, -1.05f, 0.0f};
  // The arm raised without a target.
  static constexpr float kRightArmRaisedAngle = 45.0f;

  engine::Ref<engine::GameObject> boltPrefab;
  engine::Ref<engine::GameObject> boltSpawnPoint;
  // Plays while a target is locked.
  engine::Ref<engine::ParticleSystem> readyToFireShine;
  // The glow ring, widened while locked.
  engine::Ref<engine::SpriteRenderer> circleGradient;
  engine::Ref<engine::AudioSource> boltSpawnSound;
  engine::Ref<engine::AudioSource> readyToFireSound;
  engine::Ref<engine::AudioSource> noTargetSound;
  engine::Ref<engine::ParticleSystem> floatySparkles;
  engine::Ref<engine::ParticleSystem> launchParticles;
  // From a launch until the arm returns to rest.
  bool armIsActive = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  // The nearest collider in front of the hero with nothing of layer 0 between; on equal
  // distances the first stays.
  engine::Collider2D* GetClosestEnemyCollider(std::span<engine::Collider2D* const> colliders);
  // Whether the hero stands still and may act this frame: only then is there a lock.
  bool MayLock(Hero& h) const;

 private:
  void Launch(Hero& h, Creature* monster, BossBody* body, engine::Vector3 target);
  void SetRingScale(float scale);
};

// A homing bolt of the ice wand; it bursts on reaching its target, or where it is when the
// target is gone.
class IceWandBolt : public engine::Behaviour {
  ENGINE_COMPONENT(IceWandBolt)

 public:
  static constexpr int kBurstParticles = 45;
  static constexpr float kBurstVolume = 0.1f;
  static constexpr float kTrailLinger = 0.75f;
  // A struck monster is made light and popped upward.
  static constexpr float kStruckMass = 1.5f;
  static constexpr float kZaerieGravityScale = 0.02f;
  static constexpr engine::Vector2 kPop{0.0f, 115.0f};

  engine::Ref<Creature> targetCreature;
  engine::Ref<BossBody> targetBossBody;
  float movementSpeed = 0.0f;
  engine::Ref<Hero> hero;
  // The bolt strikes once it is this close to its target.
  float distanceThreshold = 0.0f;
  std::shared_ptr<const engine::AudioClip> explosionClip;
  int32_t damage = 0;
  bool damageIsCrit = false;
  engine::Ref<engine::ParticleSystem> particleTrail;
  engine::Ref<engine::GameObject> doubleDamageEffect;
  engine::Ref<engine::GameObject> fireEffect;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
  void Explode();
  static std::string GetString_YourIceWandChilledMonsterNameForXDamage(const std::string& name,
                                                                       int number);

 private:
  void HitMonster();
  void HitBossBody();
};

}  // namespace game
