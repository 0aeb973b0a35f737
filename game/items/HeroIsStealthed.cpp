#include "game/items/HeroIsStealthed.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/CameraContainer.h"
#include "game/core/Hero.h"
#include "game/core/LanguageManager.h"
#include "game/core/StringReplace.h"
#include "game/core/VolumeManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/items/EmeraldDagger.h"
#include "game/items/StealthKillZoom.h"

namespace game {

namespace {

std::string DaggerColouredText(const char* stringID) {
  std::string text = LanguageManager::GetString(stringID);
  text = ReplaceAll(std::move(text), "%COLOR_ON%",
                    std::string("<color=") + EmeraldDagger::fontColor + ">");
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

void CollectRenderers(engine::Transform* t, std::vector<engine::SpriteRenderer*>& out) {
  engine::GameObject* go = t->gameObject();
  if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) out.push_back(sr);
  for (engine::Transform* child : t->children()) {
    if (child->gameObject()->activeSelf()) CollectRenderers(child, out);
  }
}

void SetAlpha(engine::SpriteRenderer* sr, float a) {
  engine::Color c = sr->color();
  c.a = a;
  sr->SetColor(c);
}

engine::Color Blend(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

Hero* HeroIsStealthed::HeroOf() {
  if (!hero) hero = GetComponent<Hero>();
  return hero.get();
}

bool HeroIsStealthed::IsSkin(const engine::SpriteRenderer* sr) const {
  auto in = [sr](const std::vector<engine::Ref<engine::SpriteRenderer>>& list) {
    return std::any_of(
        list.begin(), list.end(),
        [sr](const engine::Ref<engine::SpriteRenderer>& r) { return r.get() == sr; });
  };
  return in(skinSpriteRenderers) || in(skinShadowSpriteRenderers);
}

void HeroIsStealthed::FadeOut() {
  Hero* h = HeroOf();
  if (!h) return;
  h->isStealthed = true;
  otherSpriteRenderers.clear();
  otherSpriteRendererColors.clear();
  std::vector<engine::SpriteRenderer*> all;
  CollectRenderers(h->transform(), all);
  for (engine::SpriteRenderer* sr : all) {
    engine::GameObject* go = sr->gameObject();
    const bool isDagger = go->GetComponent<EmeraldDagger>() != nullptr;
    if (isDagger) emeraldDagger = sr;
    if (IsSkin(sr) || sr == h->eyesWhite.get() || isDagger || go->name() == "EmeraldDaggerGlow") {
      continue;
    }
    otherSpriteRenderers.emplace_back(sr);
    otherSpriteRendererColors.push_back(sr->color());
  }
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  if (h->eyesWhite) {
    engine::Color eyes = emeraldEyeColor;
    eyes.a = 0.0f;
    h->eyesWhite->SetColor(eyes);
    h->eyesWhite->gameObject()->SetActive(true);
  }
  if (h->emeraldStealthSmoke) h->emeraldStealthSmoke->emission().enabled = true;
  if (h->emeraldStealthSmoke2) h->emeraldStealthSmoke2->Emit(kFadeInSmoke);
  if (h->emeraldDaggerGlow) {
    SetAlpha(h->emeraldDaggerGlow.get(), 0.0f);
    h->emeraldDaggerGlow->gameObject()->SetActive(true);
  }
  if (fadeOutSound && VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(fadeOutSound.get());
  }
  SetEnabled(true);
}

void HeroIsStealthed::Update() {
  Hero* h = HeroOf();
  if (!h) return;
  const float p = ssh.GetPercentage();
  const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  for (const engine::Ref<engine::SpriteRenderer>& skin : skinSpriteRenderers) {
    if (skin) skin->SetColor(Blend(h->skinColor, blackSkinColor, s));
  }
  for (size_t i = 0; i < otherSpriteRenderers.size(); ++i) {
    if (!otherSpriteRenderers[i]) continue;
    SetAlpha(otherSpriteRenderers[i].get(),
             engine::Mathf::SmoothStep(otherSpriteRendererColors[i].a, 0.0f, p));
  }
  if (h->eyesWhite) SetAlpha(h->eyesWhite.get(), s);
  if (h->emeraldDaggerGlow) {
    h->emeraldDaggerGlow->SetColor(Blend({0.0f, 0.0f, 0.0f, 0.0f}, normalHeroEmeraldDaggerGlow, s));
  }
  if (emeraldDagger) SetAlpha(emeraldDagger.get(), engine::Mathf::SmoothStep(1.0f, 0.5f, p));
  if (!ssh.IsDone()) return;
  if (h->ui && h->ui->combatLog) {
    CombatLog& log = *h->ui->combatLog;
    log.AddEntryWithTextures(DaggerColouredText("Stealth_CloakedYouWithStealth"),
                             log.emeraldDaggerTexture, log.emeraldDaggerTexture,
                             log.emeraldDaggerTexture);
  }
  SetEnabled(false);
}

void HeroIsStealthed::Unstealth() {
  timeCheck = engine::Time::time();
  Hero* h = HeroOf();
  if (!h || (!enabled() && !h->isStealthed)) return;
  MyUI* ui = h->ui ? h->ui.get() : MyUI::GetUI();
  StealthKillZoom* zoom =
      ui && ui->cameraContainer ? ui->cameraContainer->stealthKillZoom.get() : nullptr;
  if (zoom && zoom->zoomingIn) zoom->Zoom(false);
  if (h->eyesWhite) h->eyesWhite->gameObject()->SetActive(false);
  for (const engine::Ref<engine::SpriteRenderer>& skin : skinSpriteRenderers) {
    if (skin) skin->SetColor(h->skinColor);
  }
  for (size_t i = 0; i < otherSpriteRenderers.size(); ++i) {
    if (otherSpriteRenderers[i]) otherSpriteRenderers[i]->SetColor(otherSpriteRendererColors[i]);
  }
  if (h->isStealthed) {
    if (h->emeraldStealthSmoke2) h->emeraldStealthSmoke2->Emit(kWoreOffSmoke);
    h->isStealthed = false;
    if (ui && ui->combatLog) {
      CombatLog& log = *ui->combatLog;
      log.AddEntryWithTextures(DaggerColouredText("Stealth_YourStealthWoreOff"), log.stealthTexture,
                               log.stealthTexture, log.stealthTexture);
    }
  }
  if (emeraldDagger) {
    SetAlpha(emeraldDagger.get(), 1.0f);
    emeraldDagger = nullptr;
  }
  if (h->emeraldDaggerGlow) {
    SetAlpha(h->emeraldDaggerGlow.get(), 0.0f);
    h->emeraldDaggerGlow->gameObject()->SetActive(false);
  }
  if (h->emeraldStealthSmoke) h->emeraldStealthSmoke->emission().enabled = false;
  if (enabled()) SetEnabled(false);
}

void HeroIsStealthed::DumpFields(engine::Fields& fields) const {
  fields.Add("fading", enabled());
  fields.Add("timeCheck", timeCheck);
}

}  // namespace game
