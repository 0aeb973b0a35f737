/*
 * Runs a pickup glow as a timed alpha fade: Execute arms the timer and enables the component, and
 * LateUpdate fades the picture, places it and finally switches both off. Placement is shared,
 * since a running glow positions the enabled glows of the whole UI from their icons' current
 * rectangles.
 */
#include "game/hud/GuiIconGlow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

constexpr float kStartAlpha = 0.5f;
// The key's glow sits this much further right than the icon's centre.
constexpr float kKeyGlowShift = 8.0f;

void SetAlpha(engine::ScreenTexture* texture, float alpha) {
  if (!texture) return;
  engine::Color c = texture->color();
  c.a = alpha;
  texture->SetColor(c);
}

// Centres the glow on a rectangle's centre, both in the collectables row's corner offsets.
void CentreOn(GuiIconGlow* glow, engine::Rect icon, float shift) {
  if (!glow || !glow->enabled() || !glow->sprite) return;
  engine::Rect inset = glow->sprite->pixelInset();
  // Half the glow's own width is taken off to turn a centre into a left edge: an icon at 100, 20
  // wide, puts a 40 wide glow at 100 + 10 - 20 = 90.
  inset.x = icon.x + icon.width * 0.5f + shift - inset.width * 0.5f;
  inset.y = icon.y + icon.height * 0.5f - inset.height * 0.5f;
  glow->sprite->SetPixelInset(inset);
}

}  // namespace

void GuiIconGlow::Execute() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  // Stays clear until LateUpdate has set both alpha and place, so the glow does not flash at an
  // outdated position.
  SetAlpha(sprite.get(), 0.0f);
  if (sprite) sprite->gameObject()->SetActive(true);
  SetEnabled(true);
}

void GuiIconGlow::LateUpdate() {
  SetAlpha(sprite.get(), engine::Mathf::SmoothStep(kStartAlpha, 0.0f, ssh.GetPercentage()));
  PlaceGlows();
  if (!ssh.IsDone()) return;
  if (sprite) sprite->gameObject()->SetActive(false);
  SetEnabled(false);
}

void GuiIconGlow::PlaceGlows() {
  MyUI* ui = MyUI::GetUI();
  if (!ui || !ui->collectablesText) return;
  const HeroCollectablesText& row = *ui->collectablesText;
  if (row.coin) CentreOn(ui->coinIconGlow.get(), row.coin->pixelInset(), 0.0f);
  if (row.smallKeyTexture) {
    CentreOn(ui->keyIconGlow.get(), row.smallKeyTexture->pixelInset(), kKeyGlowShift);
  }
  if (row.soul) {
    if (auto* soul = row.soul->GetComponent<engine::ScreenTexture>()) {
      CentreOn(ui->soulIconGlow.get(), soul->pixelInset(), 0.0f);
    }
  }
}

}  // namespace game
