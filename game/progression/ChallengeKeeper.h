#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Conversation;
class Hero;

// Samuel, the keeper of challenges in the home town; his talk opens the challenges page.
class ChallengeKeeper : public engine::Behaviour {
  ENGINE_COMPONENT(ChallengeKeeper)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<Conversation> conversation;

  // His greeting by the hour of the device clock, and the challenges page made ready for
  // the hero who talks to him.
  void PrepareConversation(Hero* newHero);
};

}  // namespace game
