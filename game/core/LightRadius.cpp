/*
 * Jitters a sprite's alpha each frame around the value read at start, so the offsets never add up
 * to a drift.
 */
#include "game/core/LightRadius.h"

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void LightRadius::Start() {
  if (spriteRenderer) origAlpha = spriteRenderer->color().a;
}

void LightRadius::Update() {
  if (!spriteRenderer) return;
  engine::Color c = spriteRenderer->color();
  c.a = origAlpha + engine::Random::Range(-kFlicker, kFlicker);
  spriteRenderer->SetColor(c);
}

}  // namespace game
