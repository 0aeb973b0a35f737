/*
 * Mirrors the trail on x at each physics step to match the hero's facing.
 */
#include "game/items/HasteParticles.h"

#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"

namespace game {

void HasteParticles::FixedUpdate() {
  if (!hero) return;
  transform()->SetLocalScale({hero->FacesRight() ? 1.0f : -1.0f, 1.0f, 1.0f});
}

}  // namespace game
