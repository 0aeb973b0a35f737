#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/story/ConversationEvent.h"

namespace game {

class Hero;

// The lady's reward for her flag: the flag is kept, the hero is re-armed, every hero receives
// the souls one by one, and a small key flies to the hero.
class AwardSouls : public ConversationEvent {
  ENGINE_COMPONENT(AwardSouls)

 public:
  static constexpr float kSoulInterval = 0.1f;
  // The key follows the last soul after this pause, and flies this long.
  static constexpr float kKeyPause = 1.0f;
  static constexpr float kKeyFlight = 0.75f;
  // Each flag turned in draws this much higher than the one before.
  static constexpr int kSortingStepPerFlag = 5;

  engine::Ref<Hero> hero;
  int32_t soulsToAward = 0;

  void ExecuteEvent(Hero* commandingHero) override;
  // Called by name: one soul for every hero.
  void AwardSoul();
  // Called by name: the key, then the talk goes on.
  void Finish();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
