#pragma once

#include <cstdint>

namespace game {

// A shade's cycle. Idle, TurningAround and Suiciding are never entered.
enum class ShadeState : int32_t {
  Idle = 0,
  Patrolling = 1,
  TurningAround = 2,
  Exclaiming = 3,
  MovingTowardsHero = 4,
  Suiciding = 5,
};

}  // namespace game
