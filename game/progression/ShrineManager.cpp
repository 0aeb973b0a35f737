/*
 * Publishes the scene's shrine switch through Global when it awakes.
 */
#include "game/progression/ShrineManager.h"

namespace game {

engine::Ref<ShrineManager> ShrineManager::Global;

void ShrineManager::Awake() {
  Global = this;
}

}  // namespace game
