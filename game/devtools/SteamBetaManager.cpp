/*
 * Defines the one shared reference that Awake points at its instance.
 */
#include "game/devtools/SteamBetaManager.h"

namespace game {

engine::Ref<SteamBetaManager> SteamBetaManager::Global;

}  // namespace game
