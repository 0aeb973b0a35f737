#pragma once

namespace game {

// A bloat's attack cycle. Idle and TurningAround are never entered.
enum class BloatState {
  Idle = 0,
  Patrolling = 1,
  TurningAround = 2,
  Exclaiming = 3,
  JumpingTowardsHero = 4,
  Suiciding = 5,
  PauseBeforeResetting = 6,
};

}  // namespace game
