#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelUpStatue;

// One wing of the level-up statue. Its parent object is the pivot it turns about; two stacked
// sprites cross-fade between the colours of the souls being released.
class LevelUpStatueWing : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpStatueWing)

 public:
  static constexpr float kTealSeconds = 1.0f;
  static constexpr float kGreySeconds = 3.0f;
  static constexpr float kRaiseSeconds = 1.0f;
  static constexpr float kLowerSeconds = 2.0f;

  engine::Ref<LevelUpStatue> statue;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::SpriteRenderer> sr2;
  // The pivot's rest rotation, the folded pose.
  engine::Quaternion parentQOrig;
  SmoothStepHelper ssh;
  bool raising = false;
  bool lowering = false;
  bool quickFlapUp = false;
  bool quickFlapDown = false;
  engine::Sprite spriteGrey;
  engine::Sprite spriteTeal;
  engine::Sprite spriteRed;
  engine::Sprite spriteGreen;
  engine::Sprite spritePurple;
  SmoothStepHelper sshColor;

  void BecomeTeal();
  void BecomeRed();
  void BecomeGreen();
  void BecomePurple();
  void BecomeGrey();
  void Raise();
  // Called by name.
  void Lower();
  void QuickFlap();

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

 private:
  void CrossFade(const engine::Sprite& from, const engine::Sprite& to, float seconds);
  float SpawnRate() const;
  engine::Transform* Pivot();
};

}  // namespace game
