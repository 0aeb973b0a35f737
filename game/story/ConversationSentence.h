#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/TalkingPoint.h"

namespace game {

class ConversationEvent;

// One line of a conversation.
class ConversationSentence {
 public:
  // The speaker's mouth point; the bubble hangs over it.
  engine::Ref<TalkingPoint> talkingPoint;
  // Final text, already localised and with its placeholders replaced.
  std::string words;
  // Voice blips; 0 is silent.
  int32_t vocalPlays = 0;
  // What the speaker turns toward while the line shows; none unless a character sets it.
  engine::Ref<engine::GameObject> lookAtTarget;
  // Runs when the player dismisses the line.
  engine::Ref<ConversationEvent> conversationEvent;
};

}  // namespace game
