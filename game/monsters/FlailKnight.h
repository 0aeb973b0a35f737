#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FlailKnightBallSpinner;
class Hero;
class Monster;
class MonsterIsPatrolling;

// A flail knight: patrols until it sees a hero, then raises its arm and swings a spiked ball
// on a chain about its hand, hopping a little toward the hero with every swing.
class FlailKnight : public MonsterKind {
  ENGINE_COMPONENT(FlailKnight)

 public:
  // A dead knight's ball and links fall loose as debris.
  static constexpr float kBallAngularDrag = 1.2f;
  static constexpr float kBallMass = 0.8f;
  static constexpr float kLinkAngularDrag = 1.6f;
  static constexpr float kLinkMass = 0.6f;
  static constexpr const char* fontColor = "#c47b55";
  // The flail arm held high while the ball swings.
  static constexpr float kArmUpZ = 153.6152f;
  // Hunting ends this long after the knight last saw its hero, once the flail is at rest.
  static constexpr float kGiveUpSeconds = 2.0f;
  // How much of the way to the hero one hop covers; half that when frozen.
  static constexpr float kHopShare = 0.25f;

  engine::Ref<Monster> monster;
  engine::Ref<Hero> hero;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Every delay of the attack cycle is multiplied by it (none reads it yet).
  float attackSpeed = 1.0f;
  engine::Ref<FlailKnightBallSpinner> spinner;
  engine::Ref<engine::GameObject> leftArm;
  engine::Quaternion leftArmOrigQ;
  engine::Quaternion leftArmUpQ;
  // Flight time of one hop (seconds).
  float airDuration = 0.5f;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed, arm poses.
  void Init(Hero* newHero) override;
  // The ball and chain fall loose.
  void OnSlain(Monster& monster) override;
  // The ball keeps spinning through the stun.
  void OnStunned(float duration) override;
  // A swing of the flail and a hop toward the hero, when the flail is at rest.
  void StartSpinning();

  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsStunned() const;

  engine::Ref<MonsterIsPatrolling> patrol_;
};

}  // namespace game
