#pragma once

#include "game/story/ConversationEvent.h"

namespace game {

class Hero;

// Heals with a super heart: the lady's healing lines and the developer console's "heal".
class HealHero : public ConversationEvent {
  ENGINE_COMPONENT(HealHero)

 public:
  // A super heart from the pool, dropped onto the hero, who picks it up at once and heals
  // every living hero to full. A hero at exactly 1 health earns "HealPlease" by it.
  static void GiveSuperHeart(Hero* hero);
};

}  // namespace game
