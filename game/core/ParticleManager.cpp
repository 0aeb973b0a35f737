/*
 * Publishes the emitter holder through a static reference when it wakes.
 */
#include "game/core/ParticleManager.h"

namespace game {

engine::Ref<ParticleManager> ParticleManager::Global;

void ParticleManager::Awake() {
  Global = this;
}

}  // namespace game
