#include "game/story/CutsceneController.h"

#include "engine/core/Fields.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/story/Cutscene.h"

namespace game {

void CutsceneController::StartScene(Hero* commandingHero) {
  hero = commandingHero;
  if (GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      if (each) each->cutsceneController = this;
    }
  }
  sequence = -1;
  // The scene's own set-up runs here and may hand the scene to another hero.
  totalSequences = GetTotalSequences();
  ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  cutscene = ui ? ui->cutscene.get() : nullptr;
  if (cutscene) cutscene->StartCutscene();
  isRunning = true;
  BeginNextSequence();
  SetEnabled(true);
}

int CutsceneController::GetTotalSequences() {
  return 0;
}

bool CutsceneController::AdvanceSequence() {
  sequence += 1;
  if (sequence > totalSequences - 1) {
    EndScene();
    return false;
  }
  return true;
}

void CutsceneController::BeginNextSequence() {
  AdvanceSequence();
}

void CutsceneController::Finish() {}

void CutsceneController::Update() {
  Hero* commanding = hero.get();
  Cutscene* screen = cutscene.get();
  if (!commanding || !screen) return;
  const bool pressed = HeroInput::AnyActionDown(commanding, true) ||
                       (commanding->mobileButtonArea && MobileButtonArea::AnyTouchDown());
  if (!pressed) return;
  // A press never cuts a line, an event or a camera pan short; it only hurries the typing.
  if (!screen->isWritingDialogue && !screen->isPlayingEvent && !screen->enabled()) {
    BeginNextSequence();
  }
  if (screen->substringPosition >= kCharactersBeforeHurry) screen->hurryUp = true;
}

void CutsceneController::UpdateCutscene() {
  Cutscene* screen = cutscene.get();
  if (!screen) return;
  screen->hurryUp = false;
  screen->isWritingDialogue = true;
  screen->substringPosition = 0;
  screen->textToDisplay = subtitle;
  screen->DisplayNextDialogueCharacter();
}

void CutsceneController::EndScene() {
  if (cutscene) cutscene->EndCutscene();
  isRunning = false;
  SetEnabled(false);
}

void CutsceneController::DumpFields(engine::Fields& fields) const {
  fields.Add("isRunning", isRunning);
  fields.Add("sequence", sequence);
  fields.Add("totalSequences", totalSequences);
  fields.Add("subtitle", subtitle);
}

}  // namespace game
