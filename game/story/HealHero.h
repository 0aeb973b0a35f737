#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEvent.h"

namespace game {

class Hero;

// Heals the party with a super heart: the lady's healing lines, her ghost's last line and the
// developer console's "heal".
class HealHero : public ConversationEvent {
  ENGINE_COMPONENT(HealHero)

 public:
  // The line waits this long after the heart before the talk goes on.
  static constexpr float kFinishDelay = 0.35f;
  // The ghost floats up and away once healed.
  static constexpr float kApparitionGravityScale = -0.4f;

  engine::Ref<Hero> hero;
  // On the ghost's line: she leaves after it.
  bool isForApparition = false;

  // No heart in the hundred-health challenge or with nobody hurt; the talk goes on anyway.
  void ExecuteEvent(Hero* commandingHero) override;
  // A super heart from the pool, dropped onto the hero, who picks it up at once and heals
  // every living hero to full. A hero at exactly 1 health earns "HealPlease" by it.
  static void GiveSuperHeart(Hero* hero);
  // Called by name: lets the ghost go, then moves the talk on.
  void Finish();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
