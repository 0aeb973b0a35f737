/*
 * Stamps a start and end time on each enabling, fades the sprite between them, then switches its
 * own object off.
 */
#include "game/hud/HeroGlowGradient.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

void HeroGlowGradient::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void HeroGlowGradient::OnEnable() {
  startTime = engine::Time::time();
  // Fixed here, so duration must be set before enabling.
  endTime = startTime + duration;
}

void HeroGlowGradient::Update() {
  const float now = engine::Time::time();
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    // Halfway through, a maxAlpha of 0.8 gives 0.4.
    c.a = engine::Mathf::SmoothStep(maxAlpha, 0.0f, (now - startTime) / duration);
    spriteRenderer->SetColor(c);
  }
  if (now >= endTime) gameObject()->SetActive(false);
}

}  // namespace game
