#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FireMageFlameBall;
class FireMageIsLoweringArms;
class FireMageIsRaisingArms;
class Hero;
class Monster;
class MonsterIsPatrolling;

// A fire mage: floats, raises its arms and casts a slow flame ball at where the hero stood,
// over and over while the line of fire is clear.
class FireMage : public MonsterKind {
  ENGINE_COMPONENT(FireMage)

 public:
  // Flame-ball texts in the combat log.
  static constexpr const char* fontColor = "#f77e35";
  static constexpr float kMinRaiseDelay = 0.35f;
  static constexpr float kMaxRaiseDelay = 0.8f;
  static constexpr float kCastDelay = 0.2f;
  static constexpr float kLowerDelay = 0.35f;
  static constexpr float kArmSeconds = 0.5f;
  static constexpr float kGiveUpSeconds = 2.0f;
  // Layers 0 and 13.
  static constexpr int kLineOfFireMask = 8193;

  engine::Ref<Monster> monster;
  engine::Ref<FireMageFlameBall> flameBallPrefab;
  engine::Ref<FireMageIsRaisingArms> isRaisingArms;
  engine::Ref<FireMageIsLoweringArms> isLoweringArms;
  engine::Ref<engine::GameObject> leftShoulder;
  engine::Ref<engine::GameObject> rightShoulder;
  engine::Vector3 rightShoulderDefaultLocalEulers;
  engine::Vector3 leftShoulderDefaultLocalEulers;
  engine::Vector3 rightShoulderRaisedLocalEulers;
  engine::Vector3 leftShoulderRaisedLocalEulers;
  float timeLastExclaimed = 0.0f;
  bool canSeeHero = false;
  float timeLastSawHero = 0.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<Hero> hero;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  engine::Ref<MonsterIsPatrolling> monsterIsPatrolling;

  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero) override;
  void OnStunned(float duration) override;
  void OnStunEnded() override;
  void SetArmsAsLowered();
  // Both shoulders part of the way (0..1) between two poses each.
  void BlendShoulders(engine::Quaternion leftFrom, engine::Quaternion leftTo,
                      engine::Quaternion rightFrom, engine::Quaternion rightTo, float t);
  bool IsStunned() const;
  void RaiseArmsInAMoment();
  void CastInAMoment();
  // The body came on screen.
  void OnCameIntoView();

  // Called by name.
  void BeginRaisingArms();
  void CastFlameBall();
  void BeginLoweringArms();

  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool BodyOnScreen() const;
};

}  // namespace game
