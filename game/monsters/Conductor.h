#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ConductorGradient;
class ConductorIsLoweringArms;
class Hero;
class Monster;
class MonsterAlwaysFacesHero;
class MonsterIsPatrolling;

// A conductor: charges up and calls a chain of lightning down on where the hero stands.
class Conductor : public MonsterKind {
  ENGINE_COMPONENT(Conductor)

 public:
  // Sparks from a melee or ranged hit, and the ghost of a slain conductor.
  static constexpr int kHitSparks = 18;
  static constexpr int kGhostParticles = 30;
  // Lightning texts in the combat log.
  static constexpr const char* fontColor = "#7c97b1";
  static constexpr float kGiveUpSeconds = 2.0f;
  // Layers 0, 8 and 13: the ray must reach a hero before anything else.
  static constexpr int kSafetyRayMask = 8449;
  static constexpr int kHeroLayer = 13;

  engine::Ref<Monster> monster;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> rightShoulder;
  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<engine::GameObject> leftShoulder;
  engine::Ref<engine::GameObject> lightningSpawnPoint;
  engine::Ref<engine::GameObject> lightningBoltGroupPrefab;
  engine::Ref<Hero> hero;
  engine::Vector3 rightShoulderDefaultLocalEulers;
  engine::Vector3 leftShoulderDefaultLocalEulers;
  engine::Ref<engine::ParticleSystem> sparksHit;
  float timeLastExclaimed = 0.0f;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::AudioSource> chargingSound;
  engine::Ref<engine::ParticleSystem> earSparks;
  std::vector<engine::Ref<engine::GameObject>> visibilityPoints;
  bool allVisibilityPointsAreVisible = false;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<MonsterIsPatrolling> monsterIsPatrolling;
  engine::Ref<ConductorGradient> conductorGradient;
  engine::Ref<ConductorIsLoweringArms> isLoweringArms;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed, rest poses.
  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void OnBodyLeftView() override;
  void OnHurt(Monster& monster, DamageImpactType impactType) override;
  void OnSlain(Monster& monster) override;
  void OnStunned(float duration) override;
  // The leave-view step; the stun runs it too.
  void StandDown();
  // The come-into-view step; the stun runs it right after StandDown.
  void ResumePatrol();
  void PrepareToShoot(float minSecs, float maxSecs);
  void ShootLightning();
  void LowerArmsInAMoment();
  void EnableLoweringArms();

  // Called by name.
  void BeginLightingUp();
  void IsSafeToShoot();

  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool BodyOnScreen() const;

  engine::Ref<MonsterAlwaysFacesHero> facing_;
};

}  // namespace game
