#include "game/progression/ShrineEffectsManager.h"

namespace game {

engine::Ref<ShrineEffectsManager> ShrineEffectsManager::Global;

void ShrineEffectsManager::Awake() {
  Global = this;
}

}  // namespace game
