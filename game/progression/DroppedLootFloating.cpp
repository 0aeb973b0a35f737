/*
 * Moves an item between two local heights that Start derives from its initial position. Update
 * eases towards one height and, when the time is up, swaps direction and begins the next half
 * swing.
 */
#include "game/progression/DroppedLootFloating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

void DroppedLootFloating::Start() {
  direction = Direction::Up;
  duration = engine::Random::Range(kMinDuration, kMaxDuration);
  const float y = transform()->localPosition().y;
  // An item at y = 2 swings between 2.45 and 2.65; half-way, where it starts, it is at 2.55.
  topY = y + kSwing + kLift;
  botY = y - kSwing + kLift;
  // Starting mid-swing puts the item at its lifted height at once.
  startFloatTime = engine::Time::time() - duration / 2.0f;
  endFloatTime = startFloatTime + duration;
  if (engine::Transform* sparkles = transform()->Find("Sparkles")) {
    sparkles->gameObject()->SetActive(true);
  }
}

void DroppedLootFloating::Update() {
  const float now = engine::Time::time();
  if (now >= endFloatTime) {
    startFloatTime = now;
    endFloatTime = now + duration;
    direction = direction == Direction::Up ? Direction::Down : Direction::Up;
  }
  // The check avoids dividing by zero; a duration of zero counts as a finished swing.
  const float t = duration > 0.0f ? (now - startFloatTime) / duration : 1.0f;
  engine::Vector3 local = transform()->localPosition();
  local.y = direction == Direction::Up ? engine::Mathf::SmoothStep(botY, topY, t)
                                       : engine::Mathf::SmoothStep(topY, botY, t);
  transform()->SetLocalPosition(local);
}

}  // namespace game
