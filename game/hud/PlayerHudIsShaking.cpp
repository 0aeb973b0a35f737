/*
 * Jolts the object's local position at random around a stored rest position, with a reach that
 * shrinks to nothing, then puts it back exactly.
 */
#include "game/hud/PlayerHudIsShaking.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

void PlayerHudIsShaking::Shake() {
  // During a shake the current position is already displaced; storing it would shift the panel for
  // good.
  if (!isShaking) origPosition = transform()->localPosition();
  timeStarted = engine::Time::time();
  isShaking = true;
}

void PlayerHudIsShaking::Update() {
  // A paused game does not shake.
  if (!isShaking || engine::Time::timeScale() <= 0.0f) return;
  const float t = (engine::Time::time() - timeStarted) / kDuration;
  if (t >= 1.0f) {
    transform()->SetLocalPosition(origPosition);
    isShaking = false;
    return;
  }
  // Halfway through, the reach is 0.005.
  const float a = kAmplitude * (1.0f - t);
  transform()->SetLocalPosition(origPosition + engine::Vector3{engine::Random::Range(-a, a),
                                                               engine::Random::Range(-a, a), 0.0f});
}

}  // namespace game
