/*
 * Stores the starting local position that SoulGroup::Update restores.
 */
#include "game/progression/SoulGroupSoul.h"

#include "engine/core/Transform.h"

namespace game {

void SoulGroupSoul::Start() {
  origLocalPosition = transform()->localPosition();
}

}  // namespace game
