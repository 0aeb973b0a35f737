#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/WeaponWithAutoaim.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseballGrenadeRotator;
class Hero;

// The hero's thrown grenade, never running out. The held one rides in the hand; a red arrow
// marks the monster it would be thrown at. Each press of Attack throws a copy of it in an
// arc; the copy bounces, spins until its first contact and explodes after a short fuse.
class BaseballGrenade : public WeaponWithAutoaim {
  ENGINE_COMPONENT(BaseballGrenade)

 public:
  // Grenade texts in the combat log.
  static constexpr const char* fontColor = "#9f998e";
  static constexpr float kScale = 0.35f;
  static constexpr float kBlastRadius = 1.75f;
  static constexpr float kFuseMin = 1.5f;
  static constexpr float kFuseMax = 1.75f;
  static constexpr float kFlightTimeMin = 0.75f;
  static constexpr float kFlightTimeMax = 1.0f;
  // The launch velocity's arc assumes a thrown body falls at twice the world's gravity.
  static constexpr float kThrownGravityScale = 2.0f;

  // Poses, degrees around the view axis.
  static constexpr float kRightArmHoldAngle = 398.3544f;
  static constexpr float kLeftArmHoldAngle = 33.52821f;
  static constexpr float kRightArmThrowAngle = 433.102f;
  static constexpr float kLeftArmThrowAngle = 74.19073f;

  // The object a throw copies: the grenade's own, so the copy carries its state.
  engine::Ref<engine::GameObject> baseballGrenadePrefab;
  engine::Ref<engine::GameObject> explosionPrefab;
  engine::Ref<engine::AudioSource> bounceSound;
  engine::Ref<engine::AudioSource> throwSound;
  bool hasExploded = false;
  engine::Ref<BaseballGrenadeRotator> rotator;
  float lastTimeCollided = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // From a throw until Attack is released.
  bool handsAreEmpty = false;

  // The launch velocity of a thrown thing from origin toward target in `seconds`: across at
  // the distance over the time, and up at the height to climb over the time plus gravity
  // times the time. A body falling at twice the world's gravity lands on the target then.
  static engine::Vector3 GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                            float seconds);

  void Awake() override;
  void Init(Hero* newHero) override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // Starts the fuse.
  void PullPin();
  // Runs once: the blast, the scorch mark, the damage, and the grenade is gone.
  void Explode();
  // The thrown copy, or none when nothing could be thrown.
  engine::GameObject* Throw();

 private:
  void HoldingPose();
};

// The spin of a thrown grenade, until its first contact.
class BaseballGrenadeRotator : public engine::Behaviour {
  ENGINE_COMPONENT(BaseballGrenadeRotator)

 public:
  float anglesPerSecond = 0.0f;

  void BeginRotating();
  void FixedUpdate() override;
};

// The blast: a fading circle, a bang, and other grenades in range going off a moment later.
class BaseballGrenadeExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(BaseballGrenadeExplosion)

 public:
  static constexpr float kLifetime = 1.1f;
  static constexpr float kCircleAlpha = 0.412f;
  static constexpr float kChainDelay = 0.1f;

  SmoothStepHelper ssh;
  engine::Ref<engine::SpriteRenderer> circle;

  void Init(Hero* hero);
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void ExplodeOtherGrenades();
  void DestroyThis();
};

}  // namespace game
