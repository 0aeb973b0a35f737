/*
 * Fades two sprites together, the hero's glow and the HUD heart's, in two timed phases.
 * InitWithDuration starts the rise, and Update swaps the timer for the longer fade, then hides the
 * heart and switches itself off.
 */
#include "game/items/HealthPotionEffectGlow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

engine::SpriteRenderer* HeartGlow(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  return ui ? ui->heartIconGlow.get() : nullptr;
}

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
  if (!sprite) return;
  engine::Color c = sprite->color();
  c.a = alpha;
  sprite->SetColor(c);
}

}  // namespace

void HealthPotionEffectGlow::InitWithDuration(float seconds) {
  totalDuration = seconds;
  // Starting from the glow's present alpha lets a new drink take over a fading glow without a
  // jump.
  initialAlpha = glow ? glow->color().a : 0.0f;
  phase = 0;
  ssh = SmoothStepHelper::CreateWithDuration(kRiseSeconds);
  SetEnabled(true);
  if (engine::SpriteRenderer* heart = HeartGlow(hero.get())) heart->gameObject()->SetActive(true);
}

void HealthPotionEffectGlow::Update() {
  const float p = ssh.GetPercentage();
  engine::SpriteRenderer* heart = HeartGlow(hero.get());
  if (phase == 0) {
    SetAlpha(glow.get(), engine::Mathf::SmoothStep(initialAlpha, maxAlpha, p));
    SetAlpha(heart, engine::Mathf::SmoothStep(initialAlpha, kHeartGlowPeak, p));
    if (ssh.IsDone()) {
      phase = 1;
      // A heal of 2.8 s gives a fade of 6.4 s.
      ssh = SmoothStepHelper::CreateWithDuration(totalDuration + kFadeExtraSeconds);
    }
    return;
  }
  SetAlpha(glow.get(), engine::Mathf::SmoothStep(maxAlpha, 0.0f, p));
  // The end value lies below zero, so the heart's alpha reaches zero five sixths of the way along
  // the curve.
  SetAlpha(heart, engine::Mathf::SmoothStep(kHeartGlowPeak, kHeartGlowEnd, p));
  if (ssh.IsDone()) {
    if (heart) heart->gameObject()->SetActive(false);
    SetEnabled(false);
  }
}

}  // namespace game
