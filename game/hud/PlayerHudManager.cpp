#include "game/hud/PlayerHudManager.h"

#include "game/hud/PlayerHud.h"

namespace game {

void PlayerHudManager::UpdateHudPositions() {}

}  // namespace game
