#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace game {

class ControllerSetup;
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
  // Fills his conversation with the gamepad set-up script of that corner: one prompt per button.
  void PrepForControllerSetup(ControllerSetup* controllerSetup);
  void ResetConversation();
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;
};

}  // namespace game
