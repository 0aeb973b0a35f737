#include "game/story/OldMan1.h"

namespace game {

void OldMan1::PrepareConversation(bool /*talkedToByHero*/) {}

}  // namespace game
