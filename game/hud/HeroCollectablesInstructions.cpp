/*
 * Runs a timed colour blend over the objective box and its text. ChangeBackgroundFromBlueToBlack
 * sets both start colours, arms a fresh timer and enables the component. Update then mixes the
 * colours by the timer's percentage and disables the component once the timer is done.
 */
#include "game/hud/HeroCollectablesInstructions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/audio/VolumeManager.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

constexpr float kCreationDrop = 2.0f;

}  // namespace

void HeroCollectablesInstructions::Awake() {
  if (auto* text = gameObject()->GetComponent<engine::ScreenText>()) {
    engine::Vector2 offset = text->pixelOffset();
    offset.y -= kCreationDrop;
    text->SetPixelOffset(offset);
  }
}

void HeroCollectablesInstructions::ChangeBackgroundFromBlueToBlack() {
  if (background) background->SetColor(blue);
  if (auto* text = gameObject()->GetComponent<engine::ScreenText>()) {
    text->SetColor(engine::Color::black());
  }
  // A call during a running highlight replaces the timer, so the blend starts over from 0.
  ssh = SmoothStepHelper::CreateWithDuration(kHighlightSeconds);
  SetEnabled(true);
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->newObjectiveSound && VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(ui->newObjectiveSound.get());
  }
}

void HeroCollectablesInstructions::Update() {
  const float x = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  if (background) background->SetColor(engine::Color::Lerp(blue, black, x));
  if (auto* text = gameObject()->GetComponent<engine::ScreenText>()) {
    text->SetColor(engine::Color::Lerp(engine::Color::black(), engine::Color::white(), x));
  }
  // Tested after the colours are set, so the final blend is applied before updates stop.
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
