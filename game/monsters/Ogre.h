#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Monster;
class MonsterIsPatrolling;
class OgreBottle;
class OgreIsHoldingBottle;

// An ogre: swings a stun bottle in its raised hand and throws it at the hero it sees, once
// the last bottle has burst and the throw delay has passed.
class Ogre : public MonsterKind {
  ENGINE_COMPONENT(Ogre)

 public:
  static constexpr const char* fontColor = "#a061da";
  // Minimum seconds between throws, before the attack-speed factor.
  static constexpr float throwDelay = 3.0f;
  static constexpr float kLeftArmYScale = 0.85f;
  static constexpr float kMinFirstThrow = 0.5f;
  static constexpr float kMaxFirstThrow = 0.7f;
  static constexpr float kPauseAfterSighting = 0.6f;
  static constexpr float kGiveUpSeconds = 2.0f;

  engine::Ref<Monster> monster;
  // The bottle in hand; empty between letting go and the next bottle.
  engine::Ref<OgreBottle> bottle;
  engine::Ref<engine::GameObject> bottleSpawnPoint;
  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<engine::GameObject> rightArm;
  float leftArmDefaultLocalYScale = kLeftArmYScale;
  engine::Ref<Hero> hero;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<OgreBottle> lastBottleThrown;
  float timeLastBottleThrown = 0.0f;
  engine::Ref<engine::AudioSource> bottleThrowSound;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed, first bottle.
  void Init(Hero* newHero) override;
  void OnBodyCameIntoView() override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  // A new bottle in the hand, unless one is there.
  void SpawnBottle();
  // The come-into-view step: the ogre on, patrolling and swinging its bottle.
  void ResumePatrol();

  // Called by name.
  void BeginThrowing();
  void EnableOgre();

  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool BodyOnScreen() const;
  bool BottleInFlight() const;
  bool ThrowDelayPassed() const;

  engine::Ref<MonsterIsPatrolling> patrol_;
  engine::Ref<OgreIsHoldingBottle> holding_;
};

}  // namespace game
