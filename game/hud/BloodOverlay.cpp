/*
 * Flashes a full-screen texture on a hit and fades it by game time. Enable resets the alpha, fits
 * the texture to the current screen and activates the object; Update lowers the alpha and
 * deactivates the object at zero, so an idle overlay costs no updates.
 */
#include "game/hud/BloodOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"

namespace game {

void BloodOverlay::Awake() {
  if (!thisGuiTexture) thisGuiTexture = GetComponent<engine::ScreenTexture>();
}

void BloodOverlay::Enable() {
  // The overlay may never have been active yet, so its creation step may not have run.
  if (!thisGuiTexture) thisGuiTexture = GetComponent<engine::ScreenTexture>();
  if (thisGuiTexture) {
    engine::Color c = thisGuiTexture->color();
    c.a = kStartAlpha;
    thisGuiTexture->SetColor(c);
    engine::Rect inset = thisGuiTexture->pixelInset();
    const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
    inset.width = screen.x;
    inset.height = screen.y;
    thisGuiTexture->SetPixelInset(inset);
  }
  gameObject()->SetActive(true);
}

void BloodOverlay::Update() {
  if (!thisGuiTexture) {
    // With no texture there is no alpha to count down, so the object would otherwise stay active
    // for good.
    gameObject()->SetActive(false);
    return;
  }
  engine::Color c = thisGuiTexture->color();
  c.a -= kFadePerSecond * engine::Time::deltaTime();
  thisGuiTexture->SetColor(c);
  if (c.a <= 0.0f) gameObject()->SetActive(false);
}

}  // namespace game
