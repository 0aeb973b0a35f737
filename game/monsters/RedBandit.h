#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RedBanditSpear;

// A prototype red bandit: charges along the floor, flickering between facings, and turns about
// at most once a second when it runs into a block, a hero or a monster.
class RedBandit : public MonsterKind {
  ENGINE_COMPONENT(RedBandit)

 public:
  static constexpr float kForce = 200.0f;
  static constexpr float kFlipSeconds = 0.1f;
  static constexpr float kTurnGap = 1.0f;
  static constexpr float kJumpForce = 250.0f;
  static constexpr float kMinJumpGap = 0.5f;
  static constexpr float kMaxJumpGap = 1.0f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<RedBanditSpear> spear;
  engine::Ref<engine::GameObject> lastBlockHit;
  engine::Ref<engine::GameObject> lastMonsterHit;
  float xForce = kForce;
  engine::Vector3 feet;
  float timeSwitched = 0.0f;

  // Called by name.
  void FlipSprite();
  void Jump();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Bump(const engine::Collision2D& collision);
};

}  // namespace game
