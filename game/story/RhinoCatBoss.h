#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/story/Boss.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class QuestGiver;
class RhinoCat;
class RhinoCatTail;

// Ve Zavizaz swollen into a boss: it leaps at the hero and back, or turns its back and fires
// homing spikes, and answers each attack release and shield raise at once.
class RhinoCatBoss : public Boss {
  ENGINE_COMPONENT(RhinoCatBoss)

 public:
  static constexpr const char* fontColor = "#e49600";

  // Waits before an attack, in seconds, before the attack-speed factor.
  static constexpr float kMinFirstAttackDelay = 1.0f;
  static constexpr float kMaxFirstAttackDelay = 2.0f;
  static constexpr float kMinReenabledAttackDelay = 1.75f;
  static constexpr float kMaxReenabledAttackDelay = 2.0f;
  static constexpr float kMinNextAttackDelay = 0.75f;
  static constexpr float kMaxNextAttackDelay = 1.0f;
  // A leap's flight time, and the rest after landing before the leap home.
  static constexpr float kMinLeapSeconds = 1.0f;
  static constexpr float kMaxLeapSeconds = 2.0f;
  static constexpr float kMinReturnRest = 0.3f;
  static constexpr float kMaxReturnRest = 0.5f;
  // The volley turns the cat this far away from the hero, and its steps count in turns.
  static constexpr float kTurnAwayDistance = 10.0f;
  static constexpr float kShootAfterTurns = 2.0f;
  static constexpr float kFaceAgainAfterTurns = 3.0f;
  static constexpr int kJumpParticles = 35;
  static constexpr int kLandingParticles = 45;
  static constexpr int kDeathHearts = 3;
  static constexpr int kDeathKeys = 2;
  // Chosen: clear of his back and of a hero standing at his middle.
  static constexpr float kLootLift = 2.2f;
  // The health fractions that start tiers 2 and 3.
  static constexpr float kTier1Fraction = 0.666f;
  static constexpr float kTier2Fraction = 0.333f;
  static constexpr int kTiers = 4;

  engine::Vector3 startingPosition;
  engine::Ref<RhinoCat> rhinoCat;
  std::vector<engine::Ref<engine::SpriteRenderer>> spikes;
  engine::Ref<engine::GameObject> spikeProjectilePrefab;
  engine::Ref<engine::AudioSource> shootSpikesSound;
  std::vector<engine::Ref<engine::GameObject>> feetFloorCheckers;
  engine::Ref<engine::AudioSource> feetLandingSound;
  engine::Ref<engine::ParticleSystem> jumpParticles;
  engine::Ref<engine::ParticleSystem> landingParticles;
  bool isDoingShootingSequence = false;
  engine::Ref<engine::ParticleSystem> bloodSplash;
  std::vector<engine::Sprite> bodySprites;
  engine::Ref<engine::SpriteRenderer> body;
  std::vector<engine::Sprite> headSprites;
  engine::Ref<engine::SpriteRenderer> head;
  engine::Ref<engine::AudioSource> squealSound;
  engine::Ref<RhinoCatTail> tail;
  engine::Ref<engine::AudioSource> deathSound;
  engine::Ref<engine::ParticleSystem> bodyBloodSplash1;
  engine::Ref<engine::ParticleSystem> bodyBloodSplash2;
  engine::Ref<engine::ParticleSystem> bodyBloodSplash3;
  engine::Ref<engine::ParticleSystem> headBloodSplash1;
  engine::Ref<engine::ParticleSystem> headBloodSplash2;
  engine::Ref<engine::ParticleSystem> headBloodSplash3;
  // The caged lady, whose lines follow the fight.
  engine::Ref<QuestGiver> ladyA;
  int healthTier = 0;
  // 1, or 0.5 when enemies attack twice as fast; multiplies every wait between attacks.
  float attackSpeed = 1.0f;
  bool hasBeenInitialised = false;

  // The cat made a boss where he sits, as the laxative hand-over ends: the talking cat goes,
  // the boss takes his place mirrored, with the caged lady and the room's chests. Answers the
  // boss; none without its template.
  static RhinoCatBoss* TakeThePlaceOf(RhinoCat& cat, QuestGiver* lady);

  void Init();
  // Called by name: drops whatever was planned and starts a leap or a volley.
  void PerformRandomAttack();
  void LeapTowardsHero();
  // Called by name.
  void LeapTowardsStartingPosition();
  void TurnAwayFromHero();
  // Called by name.
  void ShootSpikes();
  // Called by name: the volley is over.
  void AlwaysFaceHero();
  void DoJumpEffects();
  void UpdateSpritesForBlood();
  void SetHealthTier(int newTier);
  void Slay() override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsTurning() const;
  bool TargetIsStealthed() const;
  void ScheduleAttack(float minSeconds, float maxSeconds);
  void AdvanceLadyLines();
  void LaunchTowards(engine::Vector3 target, float seconds);
};

}  // namespace game
