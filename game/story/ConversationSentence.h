#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/story/TalkingPoint.h"

namespace game {

// One line of a conversation.
class ConversationSentence {
 public:
  // The speaker's mouth point.
  engine::Ref<TalkingPoint> talkingPoint;
  // Final text, already localised.
  std::string words;
  // Voice blips; 0 is silent.
  int32_t vocalPlays = 0;
};

}  // namespace game
