/*
 * Sets the glow's duration and maximum alpha before the base Awake runs.
 */
#include "game/hud/HeroHeartGradient.h"

namespace game {

void HeroHeartGradient::Awake() {
  duration = kDuration;
  maxAlpha = kMaxAlpha;
  HeroGlowGradient::Awake();
}

}  // namespace game
