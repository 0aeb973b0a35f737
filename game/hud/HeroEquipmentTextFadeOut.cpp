/*
 * Lowers the opacity of a box's parts on a timer and then switches the whole object off. FadeOut
 * arms the timer and enables the component, Update does the blending, and StopFading cancels it
 * and reactivates the object. The fading_ flag tells a requested fade from a component that merely
 * happens to be enabled.
 */
#include "game/hud/HeroEquipmentTextFadeOut.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/HeroEquipmentText.h"

namespace game {
namespace {

template <class T>
void SetAlpha(T* part, float alpha) {
  if (!part) return;
  engine::Color c = part->color();
  c.a = alpha;
  part->SetColor(c);
}

}  // namespace

void HeroEquipmentTextFadeOut::FadeOut() {
  CancelInvoke();
  // Repeated calls leave a running fade alone; restarting the timer each time would keep the box
  // visible. A fade cut short by disabling starts afresh.
  if (fading_ && isActiveAndEnabled() && !ssh.IsDone()) return;
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kFadeSeconds);
  fading_ = true;
  SetEnabled(true);
}

void HeroEquipmentTextFadeOut::StopFading() {
  fading_ = false;
  SetEnabled(false);
  for (const engine::Ref<engine::ScreenText>& text : guiTexts) SetAlpha(text.get(), 1.0f);
  SetAlpha(bg.get(), HeroEquipmentText::kBackgroundAlpha);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void HeroEquipmentTextFadeOut::Update() {
  if (!fading_) {
    SetEnabled(false);
    return;
  }
  const float p = ssh.GetPercentage();
  for (const engine::Ref<engine::ScreenText>& text : guiTexts) {
    SetAlpha(text.get(), engine::Mathf::SmoothStep(1.0f, 0.0f, p));
  }
  SetAlpha(bg.get(), engine::Mathf::SmoothStep(HeroEquipmentText::kBackgroundAlpha, 0.0f, p));
  SetAlpha(icon.get(), engine::Mathf::SmoothStep(HeroEquipmentText::kIconAlpha, 0.0f, p));
  if (ssh.IsDone()) {
    // Cleared before the object goes off, so switching it on again does not resume the old fade.
    fading_ = false;
    SetEnabled(false);
    gameObject()->SetActive(false);
  }
}

void HeroEquipmentTextFadeOut::DumpFields(engine::Fields& fields) const {
  fields.Add("fading", fading_);
}

}  // namespace game
