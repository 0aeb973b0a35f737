/*
 * Fades a line of text in and out by driving the alpha of two text objects. ShowText starts the
 * fade in, Update schedules HideText by name once it is done, and the fade out ends by
 * deactivating the objects. A full showing takes about 1 + 1.25 + 1 = 3.25 seconds.
 */
#include "game/dungeon/IntermissionText.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/UIText.h"
#include "game/core/text/LanguageManager.h"

namespace game {

const engine::MethodTable& IntermissionText::Methods() const {
  static const engine::MethodTable table{
      engine::Method("HideText", &IntermissionText::HideText),
  };
  return table;
}

void IntermissionText::Awake() {
  if (canvasText) {
    canvasText->SetText(LanguageManager::GetString("Intermission_YourEnemiesGrowStronger"));
  }
}

void IntermissionText::ShowText(const std::string& s) {
  if (text) text->SetText(s);
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  showing = true;
  // The objects were deactivated at the end of the last fade out, so they must be active again
  // before Update can run.
  gameObject()->SetActive(true);
  if (canvasText) canvasText->gameObject()->SetActive(true);
  SetEnabled(true);
}

void IntermissionText::HideText() {
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  showing = false;
  SetEnabled(true);
}

void IntermissionText::Update() {
  const float p = ssh.GetPercentage();
  SetAlpha(showing ? engine::Mathf::SmoothStep(0.0f, 1.0f, p)
                   : engine::Mathf::SmoothStep(1.0f, 0.0f, p));
  if (!ssh.IsDone()) return;
  if (showing) {
    Invoke("HideText", kHoldSeconds);
    // Update rests during the hold; HideText enables it again with a fresh timer.
    SetEnabled(false);
  } else {
    if (canvasText) canvasText->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
  }
}

// Changes alpha alone, so each text keeps its own colour.
void IntermissionText::SetAlpha(float a) {
  if (text) {
    engine::Color c = text->color();
    c.a = a;
    text->SetColor(c);
  }
  if (canvasText) {
    engine::Color c = canvasText->color();
    c.a = a;
    canvasText->SetColor(c);
  }
}

}  // namespace game
