#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/Weapon2.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FlamethrowerTrigger;
class FlamethrowerTriggerCollider;
class Hero;
class Monster;

// The flamethrower burns what stands in front of the hero for as long as Attack is held: the
// pilot flame turns into the full flame, a roar loops, and an unseen zone grows ahead of the
// nozzle that sets monsters and boss bodies burning as they enter it.
class Flamethrower : public Weapon2 {
  ENGINE_COMPONENT(Flamethrower)

 public:
  // Fire texts in the combat log.
  static constexpr const char* fontColor = "#ff7d1d";

  // Poses, degrees around the view axis.
  static constexpr float kRightArmAngle = 68.36063f;
  static constexpr float kLeftArmAngle = 76.62994f;
  static constexpr engine::Vector3 kWeaponLocalPosition{-0.1071884f, -0.4355906f, 0.0f};
  // Flat in depth would leave the weapon's frame without an inverse, so z stays 1.
  static constexpr engine::Vector3 kWeaponScale{0.4f, 0.4f, 1.0f};
  static constexpr float kWeaponAngle = -76.62994f;
  // A hero turning around passes through narrower x scales; the flame is out meanwhile.
  static constexpr float kMinFacingScale = 0.7f;
  static constexpr float kRoarPitchMin = 0.75f;
  static constexpr float kRoarPitchMax = 1.0f;

  engine::Ref<engine::GameObject> tip;
  engine::Ref<Hero> hero;
  // Kept like the aiming weapons' fields; the flamethrower does not aim.
  engine::Ref<Monster> lastClosestMonster;
  engine::Ref<engine::SpriteRenderer> redArrow;
  engine::Ref<engine::ParticleSystem> flameInactive;
  engine::Ref<engine::ParticleSystem> flameActive;
  std::shared_ptr<const engine::AudioClip> throwingClip;
  engine::Ref<engine::AudioSource> throwingSound;
  // Seconds between two plays of the roar.
  float clipTimeMin = 0.0f;
  float clipTimeMax = 0.0f;
  engine::Vector3 activeFlameOrigLocalPosition;
  engine::Ref<FlamethrowerTrigger> trigger;
  engine::Ref<FlamethrowerTriggerCollider> triggerCollider;
  // Shown with the full flame under the cold boon.
  engine::Ref<engine::ParticleSystem> coldFlameParticles;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  void ActivateFlame();
  void DeactivateFlame();
  void PlayThrowingSound();
  bool FlameIsOn() const;
};

// Grows and shrinks the fire zone along the nozzle over 0.58 s; while the hero moves the
// zone is shorter and closer.
class FlamethrowerTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(FlamethrowerTrigger)

 public:
  static constexpr float kGrowSeconds = 0.58f;
  static constexpr float kMovingLengthFactor = 0.4f;
  static constexpr float kMovingReach = 3.195f;
  static constexpr float kStandingReach = 5.172916f;

  engine::Ref<engine::BoxCollider2D> triggerCollider;
  SmoothStepHelper ssh;
  bool isEnlarging = false;
  float scaleStart = 0.0f;
  engine::Ref<Hero> hero;

  void FixedUpdate() override;
  void DumpFields(engine::Fields& fields) const override;
  void Enlarge();
  void Shrink();
  // The zone's length now, 0 to 1.
  float ZoneScale() const;
};

// Deals the flame's damage to what enters the zone.
class FlamethrowerTriggerCollider : public engine::Behaviour {
  ENGINE_COMPONENT(FlamethrowerTriggerCollider)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<Flamethrower> flamethrower;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ApplyFire(engine::Collider2D& other);
};

}  // namespace game
