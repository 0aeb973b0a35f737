#include "game/hud/InteractionText.h"

namespace game {

void InteractionText::UpdateButtonMaterial(Hero*) {}

}  // namespace game
