/*
 * Sleep is checked only at the moment the body leaves view, so one still moving then stays
 * simulated after it settles.
 */
#include "game/core/RigidbodySimulationHelper.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void RigidbodySimulationHelper::OnBecameInvisible() {
  if (theRigidbody && theRigidbody->IsSleeping() && theRigidbody->simulated()) {
    theRigidbody->SetSimulated(false);
  }
}

void RigidbodySimulationHelper::OnBecameVisible() {
  if (theRigidbody && !theRigidbody->simulated()) theRigidbody->SetSimulated(true);
}

}  // namespace game
