#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"

namespace game {

class ChallengeKeeper;
class Hero;

// The challenge keeper's talk ends on the challenges page of the menu.
class ShowChallenges : public ConversationEnding {
  ENGINE_COMPONENT(ShowChallenges)

 public:
  // Resolved once, then kept.
  engine::Ref<Hero> hero;
  engine::Ref<ChallengeKeeper> challengeKeeper;

  void DoEnding() override;
};

}  // namespace game
