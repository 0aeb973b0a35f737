/*
 * Drives a banner that rises and fades in, holds, then sinks and fades out before switching itself
 * off. ShowAlert sets the colours, hides the pieces and starts the clock; from then on Update
 * moves through fadingIn, then needToFadeOut, then neither flag, which is the fade out. ssh times
 * both fades and sshFadeOut times the hold between them. A full run takes 0.2 + 2.0 + 0.75 = 2.95
 * seconds.
 */
#include "game/menu/MassiveGuiAlert.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"

namespace game {
namespace {

// Texts and pictures alike keep their colour and take the new opacity.
template <class Piece>
void SetAlpha(Piece* piece, float alpha) {
  if (piece) piece->SetColor(piece->color().WithAlpha(alpha));
}

void SetColor(engine::ScreenTexture* piece, engine::Color c) {
  if (piece) piece->SetColor(c);
}

}  // namespace

engine::Color MassiveGuiAlert::Background() const {
  return color == AlertColor::Red      ? backgroundColorRed
         : color == AlertColor::Orange ? backgroundColorOrange
                                       : backgroundColorGreen;
}
engine::Color MassiveGuiAlert::Glow() const {
  return color == AlertColor::Red      ? glowColorRed
         : color == AlertColor::Orange ? glowColorOrange
                                       : glowColorGreen;
}
engine::Color MassiveGuiAlert::Fade() const {
  return color == AlertColor::Red      ? fadeColorRed
         : color == AlertColor::Orange ? fadeColorOrange
                                       : fadeColorGreen;
}

void MassiveGuiAlert::ShowAlert(const std::string& newText, AlertColor newColor, Hero* hero) {
  CancelInvoke();
  color = newColor;
  for (engine::ScreenText* t : {text.get(), textShadow.get()}) {
    if (!t) continue;
    t->SetText(newText);
    SetAlpha(t, 0.0f);
  }
  SetColor(background.get(), Background());
  SetColor(glow.get(), Glow());
  SetColor(fadeTop.get(), Fade());
  SetColor(fadeBottom.get(), Fade());
  if (newColor == AlertColor::Red) {
    MyUI* ui = UIOf(hero);
    MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;
    if (menu && menu->errorSound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(menu->errorSound.get());
    }
    if (hero) hero->ShakeScreen();
  }
  // The palette colours set above bring their own alpha, so the pieces are hidden after them; in
  // the other order the banner would stand at full strength before Update starts the fade.
  for (engine::ScreenTexture* piece :
       {background.get(), glow.get(), fadeTop.get(), fadeBottom.get()}) {
    SetAlpha(piece, 0.0f);
  }
  for (const engine::Ref<engine::ScreenTexture>& piece : textures) SetAlpha(piece.get(), 0.0f);
  fadingIn = true;
  needToFadeOut = false;
  engine::Vector3 local = transform()->localPosition();
  local.y = kRiseHeight;
  transform()->SetLocalPosition(local);
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kFadeInSeconds);
  // Update disables the component and deactivates the object when a run ends, so both have to be
  // switched on again here.
  SetEnabled(true);
  gameObject()->SetActive(true);
}

void MassiveGuiAlert::FadeOut() {
  fadingIn = false;
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kFadeOutSeconds);
}

// The palette alpha is the ceiling for each coloured piece: with a background alpha of 0.8, t =
// 0.5 gives 0.4, while the pieces in textures reach 0.25. Of the position, only the local y
// changes.
void MassiveGuiAlert::Apply(float t, float height) {
  for (const engine::Ref<engine::ScreenTexture>& piece : textures) {
    SetAlpha(piece.get(), 0.5f * t);
  }
  SetAlpha(background.get(), Background().a * t);
  SetAlpha(glow.get(), Glow().a * t);
  SetAlpha(fadeTop.get(), Fade().a * t);
  SetAlpha(fadeBottom.get(), Fade().a * t);
  SetAlpha(text.get(), t);
  SetAlpha(textShadow.get(), t);
  engine::Vector3 local = transform()->localPosition();
  local.y = height;
  transform()->SetLocalPosition(local);
}

void MassiveGuiAlert::Update() {
  if (fadingIn) {
    const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    Apply(t, engine::Mathf::SmoothStep(kRiseHeight, 0.0f, ssh.GetPercentage()));
    if (ssh.IsDone()) {
      fadingIn = false;
      needToFadeOut = true;
      sshFadeOut = SmoothStepHelperRealTime::CreateWithDuration(kHoldSeconds);
    }
    return;
  }
  // During the hold the pieces are left as they are. When it ends, ssh is restarted and the same
  // frame falls through to the fade, which begins near full opacity, so there is no jump.
  if (needToFadeOut) {
    if (!sshFadeOut.IsDone()) return;
    needToFadeOut = false;
    ssh = SmoothStepHelperRealTime::CreateWithDuration(kFadeOutSeconds);
  }
  const float p = ssh.GetPercentage();
  Apply(engine::Mathf::SmoothStep(1.0f, 0.0f, p), engine::Mathf::SmoothStep(0.0f, kRiseHeight, p));
  if (ssh.IsDone()) {
    SetEnabled(false);
    gameObject()->SetActive(false);
  }
}

void MassiveGuiAlert::DumpFields(engine::Fields& f) const {
  f.Add("text", text ? text->text() : std::string());
  f.Add("color", static_cast<int>(color));
  f.Add("fadingIn", fadingIn);
  f.Add("needToFadeOut", needToFadeOut);
}

}  // namespace game
