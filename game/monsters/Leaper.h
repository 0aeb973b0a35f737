#pragma once

#include "engine/core/Ref.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

class CutsceneController;
class Hero;
class LeaperArm;
class LeaperBlade;
class Monster;
class MonsterAlwaysFacesHero;
class MonsterIsPatrolling;
class MonsterIsWalkingToTarget;

// A leaper: calm until a hero comes close, it is hurt or a grenade bounces off it; then it
// leaps at the hero again and again, lashing him with the blades on its arms.
class Leaper : public MonsterKind {
  ENGINE_COMPONENT(Leaper)

 public:
  static constexpr const char* fontColor = "#cddde5";
  static constexpr float kMinWakeLeap = 0.25f;
  static constexpr float kMaxWakeLeap = 0.5f;
  static constexpr float kMaxReactionLeap = 0.25f;
  static constexpr float kMinFlight = 0.55f;
  static constexpr float kMaxFlight = 0.8f;
  static constexpr float kMinRest = 0.5f;
  static constexpr float kMaxRest = 0.75f;
  static constexpr int kJumpSparks = 35;
  // Layer 13.
  static constexpr int kHeroMask = 8192;

  engine::Ref<Monster> monster;
  engine::Ref<Hero> hero;
  bool isAngry = false;
  engine::Ref<engine::AudioSource> jumpSound;
  engine::Ref<engine::ParticleSystem> jumpSparks;
  engine::Ref<engine::AudioSource> catchingBreathSound;
  engine::Ref<LeaperArm> leftArm;
  engine::Ref<LeaperArm> rightArm;
  engine::Ref<LeaperBlade> leftBlade;
  engine::Ref<LeaperBlade> rightBlade;
  engine::Ref<engine::CircleCollider2D> heroCheckPoint;
  engine::Ref<MonsterIsWalkingToTarget> monsterIsWalkingToTarget;
  engine::Ref<CutsceneController> cutsceneController;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  bool justGotHitByGrenade = false;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero) override;
  void OnBodyLeftView() override;
  void OnStunned(float duration) override;
  // The per-frame step; a grenade bouncing off a calm leaper calls it at once.
  void ReactToHero();
  // Also called by name by the finale.
  void BecomeAngry();
  // Called by name.
  void LeapTowardsHero();
  void PlayCatchingBreathSound();
  // The body left the screen: calm and healed.
  void OnLeftView();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsStunned() const;

  engine::Ref<MonsterAlwaysFacesHero> facing_;
  engine::Ref<MonsterIsPatrolling> patrol_;
};

}  // namespace game
