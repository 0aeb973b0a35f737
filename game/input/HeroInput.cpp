#include "game/input/HeroInput.h"

namespace game {

void HeroInput::Init(Hero*, bool) {}

}  // namespace game
