/*
 * Lines up the co-op panels in every LateUpdate, so a changed screen size or panel count is picked
 * up on the next frame. Only x is written; y and z stay as they are.
 */
#include "game/hud/PlayerHudManager.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/PlayerHud.h"

namespace game {
namespace {

// The panels stand this far apart (pixels).
constexpr float kGap = 10.0f;

}  // namespace

void PlayerHudManager::UpdateHudPositions() {
  if (huds.empty() || !huds[0] || !huds[0]->background) return;
  const float screen = engine::ScreenElement::ScreenSize().x;
  if (screen <= 0.0f) return;
  // The first panel's width stands for all of them.
  const float w = huds[0]->background->GetScreenRect().width;
  // Rounded so the row is centred on a whole pixel.
  const float c = std::nearbyint(screen * 0.5f);
  std::vector<float> xs;
  switch (huds.size()) {
    case 2:
      // On a screen 1000 wide with panels of 200, the left edges are 295 and 505.
      xs = {c - kGap * 0.5f - w, c + kGap * 0.5f};
      break;
    case 3:
      xs = {c - w / 2 - kGap - w, c - w / 2, c + w / 2 + kGap};
      break;
    case 4:
      xs = {c - kGap * 0.5f - w - kGap - w, c - kGap * 0.5f - w, c + kGap * 0.5f,
            c + kGap * 0.5f + w + kGap};
      break;
    // One panel, or more than four, stays where it is.
    default:
      return;
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    if (!huds[i]) continue;
    engine::Transform* t = huds[i]->transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({xs[i] / screen, p.y, p.z});
  }
}

void PlayerHudManager::LateUpdate() {
  UpdateHudPositions();
}

}  // namespace game
