#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// The holder the loot of an open chest floats in, bobbing slowly up and down.
class TreasureChestContents : public engine::Behaviour {
  ENGINE_COMPONENT(TreasureChestContents)

 public:
  static constexpr float kSwingSeconds = 2.0f;
  static constexpr float kLowY = 1.7f;
  static constexpr float kHighY = 1.8f;
  // Gear sits lower, on the lid: a shield most, an outfit less.
  static constexpr float kShieldDrop = 2.3f;
  static constexpr float kOutfitDrop = 1.5f;

  SmoothStepHelper ssh;
  // The direction of the next swing.
  bool movingUp = false;
  float yA = 0.0f;
  float yB = 0.0f;
  bool containsShield = false;
  bool containsOutfit = false;
  bool containsHeadgear = false;
  float yOffset = 0.0f;

  // Starts the next swing; the first one goes down.
  void SetMovement();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
