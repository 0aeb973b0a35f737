#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/SmoothStepHelper.h"
#include "game/monsters/FeelerState.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Monster;

enum class FeelerWingState : int32_t { GoingUp = 1, GoingDown = 2 };
enum class FeelerGravityState : int32_t { GoingUp = 1, GoingDown = 2 };

// A feeler: a winged body with a long tongue. It drifts about the room and, when a hero is in
// front of it and in plain view, shoots its tongue at his belly, licks him and reels him in; a
// shield raised toward it in time catches the tongue instead.
class Feeler : public MonsterKind {
  ENGINE_COMPONENT(Feeler)

 public:
  static constexpr const char* fontColor = "#6f0050";
  // Layers 0 and 8: what blocks the tongue's line of fire and the wandering.
  static constexpr int kSightMask = 257;
  static constexpr int kWallMask = 1;
  // Layer 20.
  static constexpr int kShieldMask = 1048576;
  // It loses interest this long after it last saw its hero.
  static constexpr float kLostSightSeconds = 1.5f;
  // Only on the inner part of the screen does it look for heroes.
  static constexpr float kInnerScreenMin = 0.11f;
  static constexpr float kInnerScreenMax = 0.89f;
  static constexpr float kVelocityDamping = 10.0f;
  static constexpr float kIdleTongueScale = 0.02f;
  static constexpr float kIdleTongueZ = -54.0f;
  static constexpr float kEliteTongueFactor = 0.666f;
  static constexpr int kSpitParticles = 10;
  // A stuck point this close to the mouth in x is home.
  static constexpr float kNearMouth = 0.3f;
  static constexpr float kContactGap = 0.25f;

  engine::Ref<engine::GameObject> tongue;
  float tongueScalePerUnit = 1.0f;
  engine::Ref<engine::SpriteRenderer> tongueSpriteRenderer;
  FeelerState state = FeelerState::Wandering;
  FeelerWingState wingState = FeelerWingState::GoingUp;
  SmoothStepHelper sshWings;
  float wingDuration = 0.35f;
  float wingDurationFastAdjuster = 0.5f;
  engine::Quaternion rightWingQ;
  engine::Quaternion leftWingQ;
  float rightWingInitialZRotation = 40.0f;
  float leftWingInitialZRotation = -40.0f;
  engine::Ref<engine::GameObject> rightShoulder;
  engine::Ref<engine::GameObject> leftShoulder;
  bool flap = true;
  engine::Ref<Hero> hero;
  // Its baseDamage sets what a hero's struggle against the tongue costs.
  engine::Ref<Monster> monster;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  // Candidate wandering offsets, also the step it moves toward.
  std::vector<engine::Vector2> checks;
  engine::Vector2 movementDirection;
  float movementDistanceCheckDistance = 1.0f;
  float movementCheckRadius = 0.4f;
  SmoothStepHelper sshTongue;
  float tongueDuration = 0.25f;
  engine::Vector2 tongueTargetPosition;
  engine::Ref<engine::Rigidbody2D> thisRigidbody;
  FeelerGravityState gravityState = FeelerGravityState::GoingUp;
  SmoothStepHelper sshGravity;
  float gravityDuration = 1.2f;
  float gravityMin = -0.3f;
  // The heavier of the two gravity scales its body moves between.
  float gravityMax = 0.3f;
  float tongueExtendExclaimDelay = 0.6f;
  engine::Ref<engine::AudioSource> tongueExtendSound;
  engine::Ref<engine::AudioSource> tongueLatchSound;
  engine::Ref<engine::AudioSource> tongueRetractSound;
  bool needToEmitTongueSpit = false;
  float timeTongueReturned = 0.0f;
  float cooldownDuration = 1.5f;
  // A reeled hero is held at the tip.
  engine::Ref<engine::GameObject> tongueTip;
  // The point of the tongue tested against the hero's shield.
  engine::Ref<engine::GameObject> shieldTipPoint;
  bool tongueIsLatchedToShield = false;
  // Put where the tongue sticks to a shield; destroyed with the feeler.
  engine::Ref<engine::GameObject> tongueTargetPoint;
  float pullingHeroDurationMultiplier = 3.0f;
  float neckOrigYLocalPosition = 0.0f;
  float neckHeightOffset = 0.15f;
  float maxExtraDuration = 0.5f;
  engine::Ref<engine::AudioSource> constrictSound;
  float timeLastCollisionEntered = 0.0f;

  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  // The hit shows within the same frame; a feeler reeling a hero in cannot die.
  void OnHurt(Monster& monster, DamageImpactType impactType) override;
  void OnStunned(float duration) override;
  // Turns the tongue toward a point.
  void MakeTongueLookAtPosition(engine::Vector2 position);
  void StretchTongueToPosition(engine::Vector2 position);
  void ScaleTongueAsIdle();
  bool AssignNewMovementDirection();
  bool IsFacingX(int x) const;
  // Lets go of the hero it reels in.
  void DetachHero();
  void RemoveThisFeelerFromHeroes();
  float GetTongueScalePerUnit() const;
  void OnCameIntoView();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsStunned() const;
  bool IsFrozen() const;
  float Frozen(float seconds) const { return IsFrozen() ? seconds * 2.0f : seconds; }
  bool FacesRight() const;
  engine::Vector2 Mouth() const;
  engine::Vector2 BellyOf(const Hero& h) const;
  // Whether a probe met anything but the feeler itself.
  bool HitsOther(int count, const std::array<engine::RaycastHit2D, 40>& hits) const;
  void Sight();
  void Wander();
  void ExtendTongue();
  void HoldTongue();
  void RetractTongue();
  void StartRetracting(bool pulling);
  void FlapAndFloat();
  void OnContact(const engine::Collision2D& collision);
  void SetNeckY(float y);
  // This feeler's tongue is no longer on the hero.
  void LeaveFeelersOf(Hero& h);

  std::array<engine::RaycastHit2D, 40> hits_{};
};

}  // namespace game
