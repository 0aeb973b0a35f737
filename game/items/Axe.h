#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/Weapon2.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class Hero;

// The weapon every hero starts with: one swing per press of Attack. The blade strikes on the
// press frame through its hit circles; the arm stays down while Attack is held and comes
// back up when it is released, which also re-arms the swing.
class Axe : public Weapon2 {
  ENGINE_COMPONENT(Axe)

 public:
  // The axe's colour in texts.
  static constexpr const char* fontColor = "#d5bdaf";

  // Idle pose and swing, degrees around the view axis.
  static constexpr float kRightArmIdleAngle = 123.6473f;
  static constexpr float kRightArmSwingAngle = 46.2798f;
  static constexpr float kLeftArmIdleAngle = 8.91033f;
  static constexpr float kAxeIdleAngle = -90.0f;
  static constexpr float kAxeScale = 0.2073303f;

  engine::Ref<Hero> hero;
  // The blade point; a hit lands midway between it and what it hits.
  engine::Ref<engine::GameObject> point;
  // Searched in order at every swing.
  std::vector<engine::Ref<engine::CircleCollider2D>> circles;
  engine::Ref<engine::CircleCollider2D> bigCircle;
  // The only circle whose touch on blocks, pinwheels and spike traps counts as solid.
  engine::Ref<engine::CircleCollider2D> smallCircle;
  // From a swing until Attack is released.
  bool axeIsDown = false;
  // The coloured name in the combat log.
  std::string axeString;

  void Awake() override;
  void Init(Hero* newHero) override;
  void ResetHeroArmPositions() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Swing();
};

}  // namespace game
