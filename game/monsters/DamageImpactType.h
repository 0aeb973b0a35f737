#pragma once

#include <cstdint>

namespace game {

// How a hit on a monster arrived: a blade or trap touching it, a missile or burn, or a blast.
enum class DamageImpactType : int32_t {
  Melee = 1,
  Ranged = 2,
  Explosion = 3,
};

}  // namespace game
