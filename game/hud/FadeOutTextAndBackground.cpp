/*
 * Fades a text box through a component added to it at run time. ApplyToObject replaces a running
 * fade, Start records the alphas it finds, and Update blends from those to zero until the timer is
 * done.
 */
#include "game/hud/FadeOutTextAndBackground.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"

namespace game {
namespace {

template <class T>
void SetAlpha(T* element, float a) {
  if (!element) return;
  engine::Color c = element->color();
  c.a = a;
  element->SetColor(c);
}

}  // namespace

void FadeOutTextAndBackground::ApplyToObject(engine::GameObject* go,
                                             engine::GameObject* /*commandingObject*/) {
  if (!go) return;
  if (auto* running = go->GetComponent<FadeOutTextAndBackground>()) {
    // The old fade must not switch the box off under the new one.
    running->SetEnabled(false);
    engine::Object::Destroy(running);
  }
  // An inactive box gets no new fade, although a running one has already been removed above.
  if (go->activeSelf()) go->AddComponent<FadeOutTextAndBackground>();
}

void FadeOutTextAndBackground::Start() {
  text = gameObject()->GetComponentInChildren<engine::ScreenText>();
  bg = gameObject()->GetComponentInChildren<engine::ScreenTexture>();
  textOrigAlpha = text ? text->color().a : 0.0f;
  bgOrigAlpha = bg ? bg->color().a : 0.0f;
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
}

void FadeOutTextAndBackground::Update() {
  const float p = ssh.GetPercentage();
  // Blending from the recorded alpha, not the current one, keeps frames from compounding: 0.8 is
  // 0.4 at the halfway point.
  SetAlpha(text.get(), engine::Mathf::SmoothStep(textOrigAlpha, 0.0f, p));
  SetAlpha(bg.get(), engine::Mathf::SmoothStep(bgOrigAlpha, 0.0f, p));
  if (ssh.IsDone()) {
    SetEnabled(false);
    engine::Object::Destroy(this);
    gameObject()->SetActive(false);
  }
}

}  // namespace game
