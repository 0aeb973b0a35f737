/*
 * Keeps the glow over a panel's icons in step with the hero's counts. Start takes the hero's
 * present counts as the baseline; LateUpdate then compares them each frame, restarts the timer of
 * a count that passed its mark, and turns the timers into texture alpha. The timers are the only
 * link between the two halves, so a new rise during a glow restarts it at full strength.
 */
#include "game/hud/PlayerHudGlowHelper.h"

#include "engine/math/Mathf.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/hud/PlayerHud.h"

namespace game {
namespace {

// Timers made with this tiny duration run out almost at once, so the icons start unlit.
constexpr float kOff = 0.01f;

// The count only follows rises, so a spent coin or a lost heart glows again only past the old
// high.
void Follow(int now, int& last, SmoothStepHelper& timer) {
  // With a mark of 5, dropping to 3 and returning to 5 does nothing; 6 glows.
  if (now <= last) return;
  timer = SmoothStepHelper::CreateWithDuration(PlayerHudGlowHelper::kGlowSeconds);
  last = now;
}

void Fade(const engine::Ref<engine::ScreenTexture>& glow, const SmoothStepHelper& timer) {
  if (!glow) return;
  engine::Color c = glow->color();
  // Alpha eases from 0.5 to 0, passing 0.25 at half time.
  c.a = engine::Mathf::SmoothStep(PlayerHudGlowHelper::kGlowAlpha, 0.0f, timer.GetPercentage());
  glow->SetColor(c);
}

}  // namespace

void PlayerHudGlowHelper::Start() {
  if (const Hero* h = hud ? hud->hero.get() : nullptr) {
    lastHealthCount = h->health;
    lastCoinCount = h->coins;
    lastKeyCount = h->smallKeys;
    lastSoulCount = h->souls;
  }
  for (SmoothStepHelper* timer : {&sshHeartGlow, &sshCoinGlow, &sshKeyGlow, &sshSoulGlow}) {
    *timer = SmoothStepHelper::CreateWithDuration(kOff);
  }
}

void PlayerHudGlowHelper::LateUpdate() {
  const Hero* h = hud ? hud->hero.get() : nullptr;
  if (!h) return;
  Follow(h->health, lastHealthCount, sshHeartGlow);
  Follow(h->coins, lastCoinCount, sshCoinGlow);
  Follow(h->smallKeys, lastKeyCount, sshKeyGlow);
  // A level-up empties the souls: that glows too.
  if (h->souls > lastSoulCount || (h->souls == 0 && lastSoulCount > 0)) {
    sshSoulGlow = SmoothStepHelper::CreateWithDuration(kGlowSeconds);
    // Storing the 0 keeps an emptied count from restarting the glow every frame.
    lastSoulCount = h->souls;
  }
  Fade(heartGlow, sshHeartGlow);
  Fade(coinGlow, sshCoinGlow);
  Fade(keyGlow, sshKeyGlow);
  Fade(soulGlow, sshSoulGlow);
}

}  // namespace game
