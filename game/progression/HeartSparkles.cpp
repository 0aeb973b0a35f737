/*
 * Scales the turn by frame time, keeping its speed independent of frame rate.
 */
#include "game/progression/HeartSparkles.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void HeartSparkles::Update() {
  transform()->Rotate({0.0f, kDegreesPerSecond * engine::Time::deltaTime(), 0.0f});
}

}  // namespace game
