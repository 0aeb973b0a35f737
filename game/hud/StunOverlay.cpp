#include "game/hud/StunOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"

namespace game {

void StunOverlay::OnEnable() {
  auto* texture = GetComponent<engine::ScreenTexture>();
  if (!texture) return;
  engine::Rect inset = texture->pixelInset();
  inset.height = static_cast<float>(engine::Screen::height());
  inset.width = static_cast<float>(engine::Screen::width());
  texture->SetPixelInset(inset);
}

}  // namespace game
