#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

// A wall cell. Entry 0 of its colliders is its own body; entries 1 to 4 are the faces the room
// builder switches on where no wall neighbours it.
class WallBlock : public engine::Behaviour {
  ENGINE_COMPONENT(WallBlock)

 public:
  std::vector<engine::Ref<engine::BoxCollider2D>> boxColliders;
};

}  // namespace game
