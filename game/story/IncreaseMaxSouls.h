#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEvent.h"

namespace game {

class Hero;
class OldMan1;

// The old man widens the talking hero's soul cap by one step.
class IncreaseMaxSouls : public ConversationEvent {
  ENGINE_COMPONENT(IncreaseMaxSouls)

 public:
  static constexpr int kSparkles = 40;
  static constexpr float kAdvanceDelay = 1.0f;

  engine::Ref<OldMan1> oldMan;

  void ExecuteEvent(Hero* commandingHero) override;
  // Called by name.
  void AdvanceConvo();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
