#pragma once

#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class QuestGiver;

// The lady's farewell once she is out of her cage: her next talk plays it instead. She thanks
// the hero, mourns her cat, and jumps away home.
class LadyAMournsBiggunsCC : public CutsceneController {
  ENGINE_COMPONENT(LadyAMournsBiggunsCC)

 public:
  static constexpr int kSteps = 5;
  static constexpr float kJumpSeconds = 0.75f;
  static constexpr float kJumpDistance = 6.0f;
  static constexpr float kLift = 0.1f;
  static constexpr float kEndSeconds = 1.5f;

  engine::Ref<QuestGiver> ladyA;

  const engine::MethodTable& Methods() const override;
  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;
  // Called by name, after her jump.
  void EndTheCutscene();
};

}  // namespace game
