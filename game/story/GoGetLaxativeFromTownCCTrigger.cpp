#include "game/story/GoGetLaxativeFromTownCCTrigger.h"

namespace game {

void GoGetLaxativeFromTownCCTrigger::Engage(Hero* /*hero*/) {}

}  // namespace game
