/*
 * Rocks a body between two small tilts with a method that books itself again. OnEnable starts the
 * chain, and OnDisable cancels it and sets the body upright, so enabling and disabling the
 * component is all a caller has to do.
 */
#include "game/monsters/MonsterIsWalking.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// Above this the body leans back the other way (degrees, read back as 0..360).
constexpr float kLeansBackAbove = 340.0f;

}  // namespace

void MonsterIsWalking::Awake() {
  if (!monster) monster = GetComponent<Monster>();
}

void MonsterIsWalking::OnEnable() {
  // Clearing first prevents two chains from running side by side and rocking the body too fast.
  CancelInvoke();
  Tilt();
}

void MonsterIsWalking::OnDisable() {
  CancelInvoke();
  transform()->SetLocalEulerZ(0.0f);
}

void MonsterIsWalking::Tilt() {
  if (!gameObject()->activeInHierarchy()) {
    SetEnabled(false);
    return;
  }
  const bool stunned = monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
  if (!stunned) {
    const float z = transform()->localEulerAngles().z;
    // From upright, 0 is not above 340, so z becomes 358.6; the next call reads that as above 340
    // and sets 1.4, and so on in turn.
    transform()->SetLocalEulerZ(z > kLeansBackAbove ? kTiltDegrees : 360.0f - kTiltDegrees);
  }
  // The next call is booked during a stun too, so the rocking resumes by itself afterwards.
  Invoke("Tilt", kTiltSeconds);
}

const engine::MethodTable& MonsterIsWalking::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Tilt", &MonsterIsWalking::Tilt)});
  return t;
}

}  // namespace game
