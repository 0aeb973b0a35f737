#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
}  // namespace engine

namespace game {

class ArcherIsAimingAtHero;
class Hero;
class Monster;
class MonsterAlwaysFacesHero;
class MonsterIsPatrolling;

// An archer: keeps its distance and looses an arrow at the hero it sees every two seconds or
// so; a hero who walks into it is knocked away instead.
class Archer : public MonsterKind {
  ENGINE_COMPONENT(Archer)

 public:
  // Its own cry when hurt, at a lower pitch than the shared hit sound.
  static constexpr float kMinHurtPitch = 0.8f;
  static constexpr float kMaxHurtPitch = 1.0f;
  static constexpr const char* fontColor = "#c6dea2";
  // Seconds of the draw-and-loose cycle, before the attack-speed factor.
  static constexpr float kFirstMinLoose = 1.25f;
  static constexpr float kFirstMaxLoose = 1.75f;
  static constexpr float kMinLoose = 1.75f;
  static constexpr float kMaxLoose = 2.25f;
  static constexpr float kMinRetry = 0.4f;
  static constexpr float kMaxRetry = 0.6f;
  // Seconds out of sight before it goes back to patrolling.
  static constexpr float kGiveUpSeconds = 2.0f;
  // The knock-back push.
  static constexpr float kMinKnockX = 300.0f;
  static constexpr float kMaxKnockX = 350.0f;
  static constexpr float kMinKnockY = 225.0f;
  static constexpr float kMaxKnockY = 275.0f;

  engine::Ref<engine::GameObject> bow;
  engine::Ref<Hero> hero;
  engine::Ref<engine::GameObject> leftShoulder;
  engine::Ref<engine::GameObject> arrowPrefab;
  engine::Ref<engine::GameObject> fakeArrow;
  engine::Ref<engine::GameObject> rightShoulder;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> rightArmCarrot;
  engine::Ref<engine::AudioSource> takingDamageAudioSource;
  engine::Ref<engine::GameObject> arrowTip;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  engine::Ref<engine::CircleCollider2D> heroBodyCheck;
  engine::Ref<engine::AudioSource> smackSound;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<Monster> monster;
  engine::Ref<MonsterAlwaysFacesHero> monsterAlwaysFacesHero;
  engine::Ref<MonsterIsPatrolling> monsterIsPatrolling;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void PlayHurtSound(Monster& monster) override;
  void OnSlain(Monster& monster) override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  void ResetArmPositions();
  // Its arrows no longer keep the room's rockets alive once it is dead or seen.
  void RemoveFromCurrentRoomHiddenArchersList();
  // Pushes a hero out of its body; true when there was one to push.
  bool KnockBackHeroIfNeeded();
  // The body came on screen.
  void OnCameIntoView();

  // Called by name.
  void PullBackArrow();
  void LaunchArrow();
  void ReloadFakeArrow();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsStunned() const;

  engine::Ref<ArcherIsAimingAtHero> aiming_;
};

}  // namespace game
