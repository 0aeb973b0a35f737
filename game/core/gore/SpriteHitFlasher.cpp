/*
 * Tints a set of sprites at once and blends them back to their remembered colours, enabling itself
 * only while a flash runs.
 */
#include "game/core/gore/SpriteHitFlasher.h"

#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteHitFlasher::Awake() {
  SetOrigColors();
  if (!flashing_) SetEnabled(false);
}

void SpriteHitFlasher::SetOrigColors() {
  for (SpriteData& data : spriteDatas) {
    if (data.spriteRenderer) data.origColor = data.spriteRenderer->color();
  }
}

// The remembered colours are not read again here, so a hit in mid-flash does not take the tint for
// a sprite's own colour.
void SpriteHitFlasher::FlashSprites() {
  ssh = SmoothStepHelper::CreateWithDuration(kFlashSeconds);
  flashing_ = true;
  for (SpriteData& data : spriteDatas) {
    if (data.spriteRenderer) data.spriteRenderer->SetColor(flashColor);
  }
  SetEnabled(true);
}

void SpriteHitFlasher::Update() {
  if (!flashing_) return;
  const bool done = ssh.IsDone();
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  for (SpriteData& data : spriteDatas) {
    engine::SpriteRenderer* sprite = data.spriteRenderer.get();
    if (!sprite) continue;
    // Halfway through, a white sprite's green is about 0.8; the last frame writes the exact
    // original colour.
    sprite->SetColor(done ? data.origColor : engine::Color::Lerp(flashColor, data.origColor, t));
  }
  if (!done) return;
  flashing_ = false;
  SetEnabled(false);
}

}  // namespace game
