#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/story/Boss.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DidorBody;
class DidorBossBody;
class DidorShaker;
class PrefabMaster;

// Didor, the floating boss of its lair: a head and two balls that glide from flight point to
// flight point, bobbing, while three timers of their own lob single glowballs, throw five at
// once and cast the orb that swaps the hero's weapon. It is hurt only through its three parts;
// bruises glow as its health falls and the body shakes at each hit.
class Didor : public Boss {
  ENGINE_COMPONENT(Didor)

 public:
  static constexpr const char* fontColor = "#ffa0ec";

  // Attack delays in seconds, before the attack-speed factor.
  static constexpr float kMinGlowballDelay = 2.0f;
  static constexpr float kMaxGlowballDelay = 3.0f;
  static constexpr float kMinMassAttackDelay = 7.0f;
  static constexpr float kMaxMassAttackDelay = 10.0f;
  static constexpr float kMinFirstOrbDelay = 2.0f;
  static constexpr float kMaxFirstOrbDelay = 7.0f;
  static constexpr float kMinOrbDelay = 6.0f;
  static constexpr float kMaxOrbDelay = 10.0f;
  static constexpr float kMinOrbWait = 1.5f;
  static constexpr float kMaxOrbWait = 2.0f;
  // Glides and the rests after them are never hastened.
  static constexpr float kMinGlideSeconds = 2.0f;
  static constexpr float kMaxGlideSeconds = 3.0f;
  static constexpr float kMinRestSeconds = 1.5f;
  static constexpr float kMaxRestSeconds = 2.5f;
  static constexpr int kMassAttackBalls = 5;
  static constexpr float kMassAttackSpread = 1.5f;
  static constexpr float kLaunchSoundStep = 0.1f;
  static constexpr int kHitBurst = 15;
  static constexpr int kCritHitBurst = 30;
  static constexpr int kDeathBurst = 100;
  static constexpr int kOrbBurst = 60;
  static constexpr int kDeathHearts = 3;
  static constexpr int kDeathKeys = 1;
  // The tell: the head's glow swells this long before a glowball leaves it, and longer and
  // wider before the five of a mass attack.
  static constexpr float kGlowballTellSeconds = 0.5f;
  static constexpr float kMassAttackTellSeconds = 1.0f;
  static constexpr float kMassAttackGlowGrowth = 0.8f;

  engine::Ref<engine::GameObject> glowballPrefab;
  engine::Ref<DidorBossBody> head;
  engine::Ref<DidorBossBody> frontBall;
  engine::Ref<DidorBossBody> backBall;
  engine::Ref<engine::AudioSource> launchGlowballSound;
  engine::Ref<engine::ParticleSystem> launchParticles;
  engine::Ref<engine::GameObject> swapperOrbPrefab;
  engine::Ref<engine::GameObject> swapperOrbSpawnPoint;
  engine::Ref<engine::AudioSource> swapperOrbInitSound;
  engine::Ref<engine::ParticleSystem> swapperOrbExplosion;
  engine::Vector3 origPosition;
  engine::Vector3 targetPosition;
  SmoothStepHelper ssh;
  engine::Ref<DidorBody> body;
  engine::Ref<engine::AudioSource> yelpSound;
  std::vector<engine::Ref<engine::ParticleSystem>> bruiseParticles;
  engine::Ref<engine::AudioSource> bruiseEnabledSound;
  engine::Ref<engine::ParticleSystem> bodyHitParticles;
  engine::Ref<DidorShaker> shaker;
  engine::Ref<engine::AudioSource> fanfare;
  engine::Ref<engine::GameObject> heroKatanaPosition;
  std::vector<engine::Ref<engine::GameObject>> waypoints;
  engine::Ref<PrefabMaster> prefabMaster;
  // 1, or 0.5 when enemies attack twice as fast; multiplies every attack delay.
  float attackSpeed = 1.0f;
  // The charge glow around the head, and when the next glowball and mass attack are due.
  engine::Ref<engine::SpriteRenderer> chargeGlow;
  float nextGlowballTime = 0.0f;
  float nextMassAttackTime = 0.0f;

  // Arms Didor for a hero; the room builder calls it last, and it runs again whenever Didor
  // comes back on screen.
  void Init(Hero* newHero);
  void CreateWaypointAtPosition(engine::Vector3 position);
  // Called by name: the next glide, to a random flight point.
  void SetNewTargetPosition();
  // Called by name: the three attacks, each rescheduling itself.
  void LaunchGlowball();
  void PerformMassAttack();
  void CastSwapperOrb();
  void PlayLaunchAudio();
  void EmitSwapperOrbExplosion();
  void EnableBruiseEmissions();
  void Slay() override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBecameVisible() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // The head is on screen: the mass attack and the orb wait for it.
  bool HeadIsVisible() const;
  engine::GameObject* LaunchBall(engine::Vector3 from);
  void SetUpBall(engine::GameObject* ball, float gravityScale, engine::Vector3 aimAt,
                 float flightSeconds);
  // Queues the method after a draw from the range times attackSpeed; answers when it is due.
  float Schedule(const char* method, float minSeconds, float maxSeconds);
  void ShowChargeGlow();
};

}  // namespace game
