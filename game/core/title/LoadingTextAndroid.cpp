/*
 * Makes a text transparent, waits, then fades it in to its original alpha. OnEnable remembers the
 * colour and schedules ShowText, which starts the timer that Update reads.
 */
#include "game/core/title/LoadingTextAndroid.h"

#include "engine/core/MethodTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"

namespace game {
namespace {

constexpr float kDelayFactor = 0.25f;

}  // namespace

const engine::MethodTable& LoadingTextAndroid::Methods() const {
  static const engine::MethodTable table{engine::Method("ShowText", &LoadingTextAndroid::ShowText)};
  return table;
}

void LoadingTextAndroid::OnEnable() {
  // Runs once: a second pass could record the cleared colour as the original.
  if (remembered_ || !text) return;
  remembered_ = true;
  origColor = text->color();
  engine::Color clear = origColor;
  clear.a = 0.0f;
  text->SetColor(clear);
  // A duration of 1 second gives a wait of 0.25 seconds.
  Invoke("ShowText", duration * kDelayFactor);
}

void LoadingTextAndroid::ShowText() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  showing = true;
}

void LoadingTextAndroid::Update() {
  if (!showing || !text) return;
  engine::Color c = origColor;
  c.a = engine::Mathf::SmoothStep(0.0f, origColor.a, ssh.GetPercentage());
  text->SetColor(c);
}

}  // namespace game
