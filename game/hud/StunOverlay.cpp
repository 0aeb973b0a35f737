/*
 * Sizes the object's texture to the screen on each enabling. The inset's x and y are kept, so they
 * decide where the tint starts.
 */
#include "game/hud/StunOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"

namespace game {

void StunOverlay::OnEnable() {
  auto* texture = GetComponent<engine::ScreenTexture>();
  if (!texture) return;
  engine::Rect inset = texture->pixelInset();
  const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
  inset.height = screen.y;
  inset.width = screen.x;
  texture->SetPixelInset(inset);
}

}  // namespace game
