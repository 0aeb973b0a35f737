/*
 * Publishes the pool through a static reference; the latest to awake wins.
 */
#include "game/items/WeaponEffectsPool.h"

#include "game/items/WeaponEffect.h"

namespace game {

engine::Ref<WeaponEffectsPool> WeaponEffectsPool::Global;

void WeaponEffectsPool::Awake() {
  Global = this;
}

}  // namespace game
