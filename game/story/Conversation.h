#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/story/ConversationSentence.h"

namespace game {

// What a character says: its lines in speaking order.
class Conversation : public engine::Behaviour {
  ENGINE_COMPONENT(Conversation)

 public:
  std::vector<ConversationSentence> sentences;
};

}  // namespace game
