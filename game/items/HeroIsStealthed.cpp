/*
 * Blends the hero's sprites into stealth and back. FadeOut sorts the child renderers and saves the
 * colours of those that will vanish, Update blends from those saved values and disables the
 * component when the fade is done, and Unstealth restores from the same lists. The hero's
 * isStealthed flag outlives the fade, so a disabled component does not mean a visible hero.
 */
#include "game/items/HeroIsStealthed.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/items/EmeraldDagger.h"
#include "game/items/StealthKillZoom.h"
#include "game/items/Weapon2.h"

namespace game {
namespace {

constexpr int kFadeSmokeBurst = 24;
constexpr int kUnstealthSmokeBurst = 50;

bool Contains(const std::vector<engine::Ref<engine::SpriteRenderer>>& list,
              const engine::SpriteRenderer* renderer) {
  return std::any_of(
      list.begin(), list.end(),
      [renderer](const engine::Ref<engine::SpriteRenderer>& r) { return r.get() == renderer; });
}

engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

void SetAlpha(engine::SpriteRenderer* renderer, float a) {
  if (renderer) renderer->SetColor(WithAlpha(renderer->color(), a));
}

// The stealth lines are written in the dagger's colour.
std::string StealthLine(const char* stringID) {
  std::string line = LanguageManager::GetString(stringID);
  line = ReplaceAll(line, "%COLOR_ON%", std::string("<color=") + EmeraldDagger::fontColor + ">");
  return ReplaceAll(line, "%COLOR_OFF%", "</color>");
}

}  // namespace

// Uses the Hero on the same object when none is assigned.
Hero* HeroIsStealthed::TheHero() const {
  return hero ? hero.get() : GetComponent<Hero>();
}

void HeroIsStealthed::FadeOut() {
  Hero* h = TheHero();
  if (!h) return;
  // Set as the fade begins, so the hero already counts as stealthed while still partly visible.
  h->isStealthed = true;
  // Both lists are rebuilt for each fade, since the hero may be wearing other pieces by now. They
  // run in parallel: entry i of one belongs to entry i of the other, so they must be filled and
  // cleared together.
  otherSpriteRenderers.clear();
  otherSpriteRendererColors.clear();
  emeraldDagger = nullptr;
  for (engine::SpriteRenderer* renderer :
       h->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::GameObject* owner = renderer->gameObject();
    const bool isDagger = owner->GetComponent<EmeraldDagger>() != nullptr;
    if (isDagger) emeraldDagger = renderer;
    // These have their own treatment or none: skin darkens, shadows stay, eyes and glow light up,
    // and the dagger goes half transparent. In the general list they would fade to nothing
    // instead.
    if (Contains(skinSpriteRenderers, renderer) || Contains(skinShadowSpriteRenderers, renderer) ||
        renderer == h->eyesWhite.get() || isDagger || owner->name() == "EmeraldDaggerGlow") {
      continue;
    }
    otherSpriteRenderers.emplace_back(renderer);
    otherSpriteRendererColors.push_back(renderer->color());
  }
  ssh = SmoothStepHelper::CreateWithDuration(kFadeDuration);
  if (engine::SpriteRenderer* eyes = h->eyesWhite.get()) {
    // Made transparent before it is activated, so the eyes do not show at full strength for a
    // frame.
    eyes->SetColor(WithAlpha(emeraldEyeColor, 0.0f));
    eyes->gameObject()->SetActive(true);
  }
  if (h->emeraldStealthSmoke) h->emeraldStealthSmoke->Play();
  if (h->emeraldStealthSmoke2) h->emeraldStealthSmoke2->Emit(kFadeSmokeBurst);
  if (engine::SpriteRenderer* glow = h->emeraldDaggerGlow.get()) {
    SetAlpha(glow, 0.0f);
    glow->gameObject()->SetActive(true);
  }
  if (fadeOutSound && VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(fadeOutSound.get());
  }
  SetEnabled(true);
}

void HeroIsStealthed::Update() {
  Hero* h = TheHero();
  if (!h) return;
  const float p = ssh.GetPercentage();
  const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  for (const engine::Ref<engine::SpriteRenderer>& skin : skinSpriteRenderers) {
    if (skin) skin->SetColor(engine::Color::Lerp(h->skinColor, blackSkinColor, s));
  }
  for (size_t i = 0; i < otherSpriteRenderers.size(); ++i) {
    // Blending starts from the saved alpha, not the current one, which would shrink again each
    // frame. A sprite saved at 0.8 stands at 0.4 halfway through.
    const engine::Color saved = otherSpriteRendererColors[i];
    SetAlpha(otherSpriteRenderers[i].get(), engine::Mathf::SmoothStep(saved.a, 0.0f, p));
  }
  SetAlpha(h->eyesWhite.get(), s);
  if (engine::SpriteRenderer* glow = h->emeraldDaggerGlow.get()) {
    glow->SetColor(engine::Color::Lerp(engine::Color::clear(), normalHeroEmeraldDaggerGlow, s));
  }
  SetAlpha(emeraldDagger.get(), engine::Mathf::SmoothStep(1.0f, 0.5f, p));
  if (!ssh.IsDone()) return;
  if (CombatLog* log = Weapon2::CombatLogOf(*h)) {
    log->AddEntryWithTextures(StealthLine("Stealth_CloakedYouWithStealth"),
                              log->emeraldDaggerTexture, {}, {});
  }
  // Only the fade ends here; the hero stays stealthed until Unstealth.
  SetEnabled(false);
}

void HeroIsStealthed::Unstealth() {
  // The clock restarts even when there is no stealth to end, so each call puts off the next fade.
  timeCheck = engine::Time::time();
  Hero* h = TheHero();
  // Both tests are needed: after a finished fade the component is disabled but the hero is still
  // stealthed.
  if (!h || (!enabled() && !h->isStealthed)) return;
  if (StealthKillZoom* zoom = StealthKillZoom::Of(*h); zoom && zoom->zoomingIn) zoom->Zoom(false);
  if (engine::SpriteRenderer* eyes = h->eyesWhite.get()) eyes->gameObject()->SetActive(false);
  for (const engine::Ref<engine::SpriteRenderer>& skin : skinSpriteRenderers) {
    if (skin) skin->SetColor(h->skinColor);
  }
  // The saved colours go back whole, so calling this in the middle of a fade also restores each
  // sprite. Pieces destroyed since then are skipped.
  for (size_t i = 0; i < otherSpriteRenderers.size(); ++i) {
    if (otherSpriteRenderers[i]) otherSpriteRenderers[i]->SetColor(otherSpriteRendererColors[i]);
  }
  // The smoke burst and the log line belong to a stealth that really ended, so they are tied to
  // the flag, which is cleared here.
  if (h->isStealthed) {
    if (h->emeraldStealthSmoke2) h->emeraldStealthSmoke2->Emit(kUnstealthSmokeBurst);
    h->isStealthed = false;
    if (CombatLog* log = Weapon2::CombatLogOf(*h)) {
      log->AddEntryWithTextures(StealthLine("Stealth_YourStealthWoreOff"), log->stealthTexture, {},
                                {});
    }
  }
  if (emeraldDagger) {
    SetAlpha(emeraldDagger.get(), 1.0f);
    // Forgotten once restored; the next FadeOut looks the dagger up again.
    emeraldDagger = nullptr;
  }
  if (engine::SpriteRenderer* glow = h->emeraldDaggerGlow.get()) {
    SetAlpha(glow, 0.0f);
    glow->gameObject()->SetActive(false);
  }
  if (h->emeraldStealthSmoke) h->emeraldStealthSmoke->Stop();
  if (enabled()) SetEnabled(false);
}

void HeroIsStealthed::DumpFields(engine::Fields& fields) const {
  const Hero* h = TheHero();
  fields.Add("isStealthed", h && h->isStealthed);
  fields.Add("fading", enabled());
  fields.Add("timeCheck", timeCheck);
}

}  // namespace game
