/*
 * Keeps one co-op player's HUD panel in step with its hero. Init lists the panel with the manager,
 * where PlayerColumn looks it up by player number, and gives the hero this panel's interaction
 * prompt. From then on LateUpdate copies the hero's numbers into the texts, sizes the health bar,
 * fades the glow that ShowDamageGlow restarts and keeps the soul under the heart. While the prompt
 * is active, PlacePrompt fits it above the panel on each pass.
 */
#include "game/hud/PlayerHud.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/NumberHelper.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHudItemPopUp.h"
#include "game/hud/PlayerHudManager.h"

namespace game {
namespace {

// A prompt is cut this far at a time until it fits the panel.
constexpr size_t kPromptCut = 4;
// The prompt box keeps this gap over the panel.
constexpr float kPromptGap = 4.0f;
constexpr float kPromptTextInset = 8.0f;
// The pad glyph of the prompt (pixels).
constexpr engine::Vector2 kGlyphOffset{7.0f, 103.0f};
// The small soul sits this far under the heart, in front of the HUD.
constexpr float kSoulBelowHeart = 14.0f;
constexpr float kSoulDepth = 200.0f;

void SetText(const engine::Ref<engine::ScreenText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void PlayerHud::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (newHero->ui && newHero->ui->playerHudManager) {
    auto& huds = newHero->ui->playerHudManager->huds;
    // The search keeps a repeated Init from listing the panel twice, which would shift the later
    // entries that PlayerColumn finds at player number - 1.
    if (std::find(huds.begin(), huds.end(), engine::Ref<PlayerHud>(this)) == huds.end()) {
      huds.emplace_back(this);
    }
  }
  gameObject()->SetName("Player" + std::to_string(newHero->player.number) + "HUD");
  if (newHero->player.number == 1) {
    for (engine::ScreenText* text : {nameText.get(), healthText.get(), attackText.get(),
                                     soulText.get(), keyText.get(), coinText.get()}) {
      IncreaseGuiTextPixelOffsetYByAmount(text, 1.0f);
    }
  }
  if (interactionText && interactionText->thisGuiText) {
    engine::Vector2 offset = interactionText->thisGuiText->pixelOffset();
    interactionText->thisGuiText->SetPixelOffset({offset.x, kPromptTextY});
  }
  SetName(newHero->player.displayName);
  if (itemPopUp) itemPopUp->Hide();
  newHero->interactionText = interactionText;
  // So short a timer runs out almost at once, which keeps a new panel from opening with a damage
  // glow.
  sshDamageGlow = SmoothStepHelper::CreateWithDuration(0.01f);
}

void PlayerHud::SetName(const std::string& name) {
  SetText(nameText, name);
  SetText(nameTextShadow, name);
}

// Only restarts the timer, and LateUpdate does the fading, so a hit during a glow starts it again
// from full strength.
void PlayerHud::ShowDamageGlow() {
  sshDamageGlow = SmoothStepHelper::CreateWithDuration(kDamageGlowSeconds);
}

void PlayerHud::IncreaseGuiTextPixelOffsetYByAmount(engine::ScreenText* text, float amount) {
  if (!text) return;
  engine::Vector2 offset = text->pixelOffset();
  text->SetPixelOffset({offset.x, offset.y + amount});
}

void PlayerHud::LateUpdate() {
  Hero* h = hero.get();
  if (!h) return;
  SetText(healthText,
          NumberHelper::NumberFormat(h->health) + " / " + NumberHelper::NumberFormat(h->maxHealth));
  SetText(attackText, NumberHelper::NumberFormat(h->GetCurrentBaseDamageWithWeapon()));
  SetText(soulText,
          NumberHelper::NumberFormat(h->souls) + " / " + NumberHelper::NumberFormat(h->maxSouls));
  SetText(coinText, NumberHelper::NumberFormat(h->coins));
  SetText(keyText, std::to_string(h->smallKeys));

  // PlacePrompt dereferences interactionText without a check of its own, so this test has to come
  // first.
  if (interactionText && interactionText->gameObject()->activeInHierarchy()) PlacePrompt();
  if (itemPopUp && itemPopUp->gameObject()->activeInHierarchy()) itemPopUp->Reposition();

  if (healthBar && healthBarBackground && h->maxHealth > 0) {
    engine::Rect bar = healthBar->pixelInset();
    // A full bar is two pixels narrower than its background. Health 150 of 200 over a background
    // 102 wide gives 0.75 * 100 = 75. The casts keep the division from dropping the fraction, and
    // a maximum of 0 leaves the bar as it was.
    bar.width = static_cast<float>(h->health) / static_cast<float>(h->maxHealth) *
                (healthBarBackground->pixelInset().width - 2.0f);
    healthBar->SetPixelInset(bar);
  }
  if (damageGlow) {
    engine::Color c = damageGlow->color();
    // Only alpha changes, from kDamageGlowAlpha down to 0 as the timer runs; the glow keeps its
    // hue.
    c.a = engine::Mathf::SmoothStep(kDamageGlowAlpha, 0.0f, sshDamageGlow.GetPercentage());
    damageGlow->SetColor(c);
  }
  if (soul && heart && h->ui && h->ui->aboveTheGuiCamera) {
    const engine::Rect r = heart->GetScreenRect();
    engine::Vector3 at = h->ui->aboveTheGuiCamera->ScreenToWorldPoint(
        {r.x + r.width * 0.5f, r.y - kSoulBelowHeart, 0.0f});
    soul->transform()->SetPosition(at);
    engine::Vector3 local = soul->transform()->localPosition();
    // The depth is set after the world position, because SetPosition would overwrite it; x and y
    // stay where the camera placed them.
    soul->transform()->SetLocalPosition({local.x, local.y, kSoulDepth});
  }
  if (interactionText && interactionText->controllerButton &&
      interactionText->controllerButton->gameObject()->activeInHierarchy()) {
    interactionText->controllerButton->SetPixelOffset(kGlyphOffset);
  }
}

// Works in a fixed order: put the box over the panel, shorten the text until the box fits, then
// align text and borders to the final box.
void PlayerHud::PlacePrompt() {
  InteractionText& prompt = *interactionText;
  if (!prompt.background || !background) return;
  engine::Rect box = prompt.background->pixelInset();
  const engine::Rect panel = background->pixelInset();
  box.y = panel.y + panel.height + kPromptGap;
  prompt.background->SetPixelInset(box);
  prompt.UpdateBackgroundWidth();
  // A prompt wider than the panel loses its end, one character a pass, behind "...".
  while (prompt.thisGuiText && prompt.background->pixelInset().width > panel.width &&
         prompt.thisGuiText->text().size() > kPromptCut) {
    std::string text = prompt.thisGuiText->text();
    // Four characters go and three dots come, so each pass shortens the text by one: "Open the
    // chest" (14) becomes "Open the c..." (13), and the next pass removes the dots along with the
    // "c". That steady loss, with the length test above, ends the loop.
    text = text.substr(0, text.size() - kPromptCut) + "...";
    prompt.thisGuiText->SetText(text);
    // The loop condition reads the box width, so it has to be measured again after each cut.
    prompt.UpdateBackgroundWidth();
  }
  // UpdateBackgroundWidth may have changed the box, so the earlier copy can't be used for the text
  // and borders.
  box = prompt.background->pixelInset();
  if (prompt.thisGuiText) {
    engine::Vector2 offset = prompt.thisGuiText->pixelOffset();
    prompt.thisGuiText->SetPixelOffset({offset.x, box.y + kPromptTextInset});
  }
  const auto place = [](const engine::Ref<engine::ScreenTexture>& border, engine::Rect r) {
    if (border) border->SetPixelInset(r);
  };
  place(prompt.borderTop, {box.x, box.y + box.height, box.width, 1.0f});
  place(prompt.borderBottom, {box.x, box.y - 1.0f, box.width, 1.0f});
  // The side borders reach one pixel past the box at both ends to close the corners: a box from y
  // 50 to 70 gets sides from 49 to 71.
  place(prompt.borderRight, {box.x + box.width, box.y - 1.0f, 1.0f, box.height + 2.0f});
  place(prompt.borderLeft, {box.x - 1.0f, box.y - 1.0f, 1.0f, box.height + 2.0f});
}

void PlayerHud::DumpFields(engine::Fields& fields) const {
  fields.Add("name", nameText ? nameText->text() : std::string());
  fields.Add("health", healthText ? healthText->text() : std::string());
  fields.Add("attack", attackText ? attackText->text() : std::string());
  fields.Add("souls", soulText ? soulText->text() : std::string());
  fields.Add("keys", keyText ? keyText->text() : std::string());
  fields.Add("coins", coinText ? coinText->text() : std::string());
  fields.Add("x", transform()->localPosition().x);
}

}  // namespace game
