#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"
#include "game/story/ConversationSentence.h"

namespace game {

class Hero;

// What a character says: its lines in speaking order.
class Conversation : public engine::Behaviour {
  ENGINE_COMPONENT(Conversation)

 public:
  std::vector<ConversationSentence> sentences;
  // Runs when the talk ends; none for a talk that just ends.
  engine::Ref<ConversationEnding> ending;
  // The hero being talked to.
  engine::Ref<Hero> hero;
};

}  // namespace game
