/*
 * Base for line events: ExecuteEvent does nothing, so an override must hand the talk back or
 * presses stay ignored.
 */
#include "game/story/ConversationEvent.h"

#include "game/story/Conversation.h"

namespace game {

void ConversationEvent::ExecuteEvent(Hero* /*commandingHero*/) {}

void ConversationEvent::ResumeConversation(Conversation* conversation) {
  if (!conversation) return;
  conversation->eventBeingExecuted = nullptr;
  conversation->Advance();
}

}  // namespace game
