/*
 * Keeps the follow point at its starting offset from the hero, measured in world space.
 */
#include "game/progression/SoulGroupPoint.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"

namespace game {

void SoulGroupPoint::Start() {
  origLocalPos = transform()->localPosition();
}

void SoulGroupPoint::Update() {
  if (!hero) return;
  const engine::Vector3 at = hero->transform()->position();
  if (hero->transform()->localScale().x >= 0.0f) {
    transform()->SetPosition(at + origLocalPos);
  } else {
    // A negative x scale means a mirrored hero, so the offset goes to his positive x side: -0.6
    // becomes 0.6.
    transform()->SetPosition(at + engine::Vector3{std::fabs(origLocalPos.x), origLocalPos.y, 0.0f});
  }
}

}  // namespace game
