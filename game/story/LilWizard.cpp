#include "game/story/LilWizard.h"

namespace game {

void LilWizard::PrepForSmallTalk() {}

}  // namespace game
