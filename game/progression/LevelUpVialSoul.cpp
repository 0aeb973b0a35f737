/*
 * Throws the object towards a target on a computed velocity and freezes it when the flight time is
 * up: JumpToPosition starts the timer and enables the component, and FixedUpdate disables it
 * again.
 */
#include "game/progression/LevelUpVialSoul.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/items/BaseballGrenade.h"

namespace game {

void LevelUpVialSoul::JumpToPosition(engine::Vector3 target) {
  targetPosition = target;
  const float t = engine::Random::Range(kMinFlight, kMaxFlight);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    const engine::Vector3 v =
        BaseballGrenade::GetDesiredVelocity(transform()->position(), target, t);
    body->SetVelocity({v.x, v.y});
  }
  // The same t feeds the velocity and the timer, so the freeze comes when the arc is due at the
  // target.
  ssh = SmoothStepHelper::CreateWithDuration(t);
  SetEnabled(true);
}

void LevelUpVialSoul::FixedUpdate() {
  if (!ssh.IsDone()) return;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
  SetEnabled(false);
}

}  // namespace game
