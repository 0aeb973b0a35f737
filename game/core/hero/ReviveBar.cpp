/*
 * Places a revive progress bar by the fallen hero and fills it from the reviver's hold timer,
 * which it only reads. With no reviver, revived hero, camera or background, the bar keeps its last
 * place and fill.
 */
#include "game/core/hero/ReviveBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/RevivingAHero.h"

namespace game {

void ReviveBar::LateUpdate() {
  // Holds the bar's own transform at the origin, as its place on screen is set through the pixel
  // insets below.
  transform()->SetPosition({0.0f, 0.0f, 0.0f});
  const RevivingAHero* reviver = revivingAHero.get();
  const Hero* revived = reviver ? reviver->heroBeingRevived.get() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (!revived || !camera || !background) return;

  engine::Vector3 centre = revived->transform()->position();
  // Prefers the middle of the body's box; the hero's position serves when there is no box.
  if (const auto* box = revived->gameObject()->GetComponent<engine::BoxCollider2D>()) {
    centre = revived->transform()->TransformPoint({box->offset().x, box->offset().y, 0.0f});
  }
  const engine::Vector3 seen = camera->WorldToScreenPoint(centre);
  const engine::Vector2 anchor = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
  engine::Rect back = background->pixelInset();
  back.x = anchor.x - back.width * 0.5f;
  back.y = anchor.y - kBelowAnchor;
  background->SetPixelInset(back);
  if (gradient) {
    engine::Rect fill = gradient->pixelInset();
    fill.x = back.x + 1.0f;
    fill.y = back.y + 1.0f;
    // The fill grows from the left edge: half the hold time gives a width of 41 out of 82.
    fill.width = engine::Mathf::Lerp(0.0f, kFullWidth, reviver->ssh.GetPercentage());
    gradient->SetPixelInset(fill);
  }
}

}  // namespace game
