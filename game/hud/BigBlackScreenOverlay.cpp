/*
 * Fades the whole screen to black and back by driving the alpha of up to three layers together.
 * ShowOverlay and HideOverlay only start a timer, set the direction and activate the object;
 * Update then does the fading frame by frame. A finished show stays active and black, while a
 * finished hide deactivates the object. The normal fade also changes the global listener volume.
 */
#include "game/hud/BigBlackScreenOverlay.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIImage.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/SoulGroup.h"

namespace game {

void BigBlackScreenOverlay::ShowOverlay() {
  // The length is fixed here, 0.7 s or 0.528 s with useCutsceneDuration, so changing the flag
  // during a fade affects only the next one. Update tells the two apart by this stored duration.
  ssh = SmoothStepHelper::CreateWithDuration(FadeDuration());
  state = BigBlackScreenOverlayState::ShowingOverlay;
  gameObject()->SetActive(true);
}

void BigBlackScreenOverlay::HideOverlay(Hero* newHero) {
  // Returning before the timer and state are touched leaves the overlay exactly as it was, so a
  // screen already black stays black through the restart.
  if (engine::GameObject::FindWithTag(tags::kQuickRestart)) {
    engine::Log("Not hiding black overlay because we just initiated a quick restart");
    return;
  }
  ssh = SmoothStepHelper::CreateWithDuration(FadeDuration());
  state = BigBlackScreenOverlayState::HidingOverlay;
  hero = newHero;
  if (newHero) TidyHeroesForReveal(*newHero);
  gameObject()->SetActive(true);
}

void BigBlackScreenOverlay::TidyHeroesForReveal(const Hero& newHero) {
  // The list of all players is reached through the new hero's interface; without it nobody is
  // tidied, but the fade still runs.
  const GameInfo* info = newHero.ui ? newHero.ui->gameInfo.get() : nullptr;
  if (!info) return;
  for (const engine::Ref<Hero>& each : info->heroes) {
    if (!each) continue;
    if (each->iceWandFloatySparkles) each->iceWandFloatySparkles->Clear();
    if (!each->soulGroupPoint) continue;
    const engine::Vector3 home = each->soulGroupPoint->transform()->position();
    for (const engine::Ref<SoulGroup>& group : each->soulGroups) {
      if (group) group->transform()->SetPosition(home);
    }
  }
}

float BigBlackScreenOverlay::alpha() const {
  // SetAlpha writes the same value to each layer present, so the first one found can speak for
  // them all.
  if (spriteRenderer) return spriteRenderer->color().a;
  if (canvasOverlay) return canvasOverlay->color().a;
  return screenOverlay ? screenOverlay->color().a : 0.0f;
}

void BigBlackScreenOverlay::SetAlpha(float a) {
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    c.a = a;
    spriteRenderer->SetColor(c);
  }
  if (canvasOverlay) {
    engine::Color c = canvasOverlay->color();
    c.a = a;
    canvasOverlay->SetColor(c);
  }
  if (screenOverlay) {
    engine::Color c = screenOverlay->color();
    c.a = a;
    screenOverlay->SetColor(c);
    // The window may have changed size since the last fade.
    engine::Rect inset = screenOverlay->pixelInset();
    const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
    inset.width = screen.x;
    inset.height = screen.y;
    screenOverlay->SetPixelInset(inset);
  }
}

void BigBlackScreenOverlay::Awake() {
  // The scene starts black: whatever the layers were made with, the first frame hides it all.
  SetAlpha(1.0f);
}

void BigBlackScreenOverlay::Update() {
  // Before the first fade the layers hold what they were given: black at the scene's start.
  if (ssh.duration <= 0.0f) return;
  const float p = ssh.GetPercentage();
  // Only the normal fade takes the sound with it; a cutscene cut keeps the scene audible.
  const bool normalFade = ssh.duration > quickCutsceneDuration;
  if (state == BigBlackScreenOverlayState::ShowingOverlay) {
    SetAlpha(engine::Mathf::SmoothStep(0.0f, 1.0f, p));
    // The high scores fade out as the black comes in. At p = 0.25 the smooth step gives about
    // 0.16, so the black is at 0.16 and the scores at 0.84.
    if (hero && hero->ui && hero->ui->highScoresGUI) {
      if (auto* group = hero->ui->highScoresGUI->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(engine::Mathf::SmoothStep(1.0f, 0.0f, p));
      }
    }
    if (normalFade) engine::AudioListener::SetVolume(engine::Mathf::SmoothStep(1.0f, 0.0f, p));
    // A show holds black until the next hide.
    return;
  }
  SetAlpha(engine::Mathf::SmoothStep(1.0f, 0.0f, p));
  // Sound returns at full volume on the first frame of a normal hide instead of rising with the
  // picture.
  if (normalFade) engine::AudioListener::SetVolume(1.0f);
  // Deactivating comes last, once the final alpha has been written, and it also ends these updates
  // until the next show or hide.
  if (ssh.IsDone()) gameObject()->SetActive(false);
}

void BigBlackScreenOverlay::DumpFields(engine::Fields& fields) const {
  fields.Add("state", static_cast<int>(state));
  fields.Add("alpha", alpha());
  fields.Add("useCutsceneDuration", useCutsceneDuration);
}

}  // namespace game
