#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace game {

class Conversation;
class Hero;
class TalkingPoint;

// The little wizard of the gamepad corner.
class LilWizard : public engine::Behaviour {
  ENGINE_COMPONENT(LilWizard)

 public:
  engine::Ref<Conversation> conversation;
  engine::Ref<Hero> hero;
  engine::Ref<TalkingPoint> talkingPoint;

  // Fills his conversation with small talk before a talk.
  void PrepForSmallTalk();
  void ResetConversation();
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;
};

}  // namespace game
