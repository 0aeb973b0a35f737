#include "game/story/LilWizard.h"

#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"

namespace game {

void LilWizard::PrepForSmallTalk() {
  if (!conversation) return;
  conversation->controllerSetup = nullptr;
  conversation->ending = nullptr;
  ResetConversation();
  // The game's own English.
  conversation_lines::SayEnglish(*conversation, talkingPoint.get(),
                                 {{"Do you have a gamepad?", 4},
                                  {"If so, I can help you set it up.", 5},
                                  {"Choose a gamepad type and let's get started!", 7}});
  conversation->isImportant = false;
  conversation->CheckForImportance();
}

void LilWizard::ResetConversation() {
  if (conversation) conversation_lines::Reset(*conversation);
}

ConversationSentence LilWizard::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

}  // namespace game
