/*
 * Sets the glow's duration and maximum alpha before the base Awake runs.
 */
#include "game/hud/HeroSoulGradient.h"

namespace game {

void HeroSoulGradient::Awake() {
  duration = kDuration;
  maxAlpha = kMaxAlpha;
  HeroGlowGradient::Awake();
}

}  // namespace game
