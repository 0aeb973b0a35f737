/*
 * Places the bar and its background on one shared rectangle at start, sized from the screen width
 * at that moment.
 */
#include "game/hud/HeroHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/ScreenTexture.h"

namespace game {
namespace {

constexpr float kScreenFraction = 0.25f;
constexpr float kX = 10.0f;
constexpr float kHeight = 16.0f;

}  // namespace

void HeroHealthBar::Start() {
  maxPixelWidth = kScreenFraction * engine::ScreenElement::ScreenSize().x;
  // The upper edge is at -26 + 16 = -10, which leaves the margin kX above the bar.
  const engine::Rect rect{kX, -(kX + kHeight), maxPixelWidth, kHeight};
  if (auto* bar = gameObject()->GetComponent<engine::ScreenTexture>()) bar->SetPixelInset(rect);
  if (background) background->SetPixelInset(rect);
}

}  // namespace game
