#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/items/Weapon2.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class Hero;

// Ve Zavizaz, carried in the hero's arms in place of a weapon. He deals no damage: Attack
// squeezes a meow out of him, he meows on his own every few seconds and stretches his neck
// when the shield goes up; and while he is carried the hero never runs out of small keys.
class MrBiggunsWeapon : public Weapon2 {
  ENGINE_COMPONENT(MrBiggunsWeapon)

 public:
  static constexpr const char* fontColor = "#d5bdaf";
  static constexpr float kMeowGapMin = 4.0f;
  static constexpr float kMeowGapMax = 6.0f;
  static constexpr float kMeowPitchMin = 0.9f;
  static constexpr float kMeowPitchMax = 1.1f;
  // The enemy-slain size less two.
  static constexpr int kMeowFontSize = 16;
  // The meow of a raised shield comes this far into the neck's stretch.
  static constexpr float kShieldMeowShare = 0.65f;
  static constexpr int kKeys = 99;

  // Poses, degrees around the view axis.
  static constexpr float kRightArmAngle = 46.2798f;
  static constexpr float kLeftArmAngle = 56.14f;
  static constexpr float kCatAngle = -90.0f;
  static constexpr float kCatScale = 0.2073303f;

  engine::Ref<Hero> hero;
  // Shaped like a melee weapon's; nothing reads them.
  engine::Ref<engine::GameObject> point;
  std::vector<engine::Ref<engine::CircleCollider2D>> circles;
  engine::Ref<engine::CircleCollider2D> bigCircle;
  engine::Ref<engine::CircleCollider2D> smallCircle;
  engine::Ref<engine::GameObject> biggunsNeck;
  engine::Vector3 biggunsNeckPositionNormal;
  engine::Vector3 biggunsNeckPositionUp;
  engine::Ref<engine::GameObject> biggunsHead;
  SmoothStepHelper sshNeck;
  // The shield was up at the last step.
  bool shieldIsRaised = false;
  float neckUpDuration = 0.0f;
  // From an Attack press until Attack is released.
  bool beingSqueezed = false;

  void Awake() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  void Meow();
};

}  // namespace game
