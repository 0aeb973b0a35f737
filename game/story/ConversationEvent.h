#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Conversation;
class Hero;

// Something that happens when a line is dismissed (a heal, a reward). While it runs the
// conversation ignores presses; when done, it clears the conversation's eventBeingExecuted and
// calls Conversation::Advance itself.
class ConversationEvent : public engine::Behaviour {
  ENGINE_COMPONENT(ConversationEvent)

 public:
  virtual void ExecuteEvent(Hero* commandingHero);

 protected:
  // The event is done: the talk takes presses again and goes on.
  static void ResumeConversation(Conversation* conversation);
};

}  // namespace game
