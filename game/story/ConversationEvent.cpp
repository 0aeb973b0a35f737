#include "game/story/ConversationEvent.h"

namespace game {

void ConversationEvent::ExecuteEvent(Hero* /*commandingHero*/) {}

}  // namespace game
