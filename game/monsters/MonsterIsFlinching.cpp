/*
 * Shakes an object for a moment around the position it had in Start, then puts it back and removes
 * the component.
 */
#include "game/monsters/MonsterIsFlinching.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

void MonsterIsFlinching::Start() {
  originalPosition = transform()->position();
  endTime = engine::Time::time() + kSeconds;
}

void MonsterIsFlinching::Update() {
  if (engine::Time::time() < endTime) {
    const float a = engine::Random::Range(-kReach, kReach);
    const float b = engine::Random::Range(-kReach, kReach);
    // Offsets start from the stored position, not the current one, so the shaking cannot drift
    // away.
    transform()->SetPosition(originalPosition + engine::Vector3(a, b, 0.0f));
    return;
  }
  // Without this the body would keep its last random offset.
  transform()->SetPosition(originalPosition);
  engine::Object::Destroy(this);
}

}  // namespace game
