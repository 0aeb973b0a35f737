/*
 * Zeroes the object's local x and y once, in Start, and keeps its local z so its depth is
 * unchanged.
 */
#include "game/hud/ZeroTooltipPosition.h"

#include "engine/core/Transform.h"

namespace game {

void ZeroTooltipPosition::Start() {
  const engine::Vector3 at = transform()->localPosition();
  transform()->SetLocalPosition({0.0f, 0.0f, at.z});
}

}  // namespace game
