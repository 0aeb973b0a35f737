/*
 * Runs at the end of a talk: it rebuilds the lines first, then reads the state this leaves behind
 * to decide whether the quest box needs a reminder.
 */
#include "game/story/OldMan1PrepareConvo.h"

#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/story/Conversation.h"
#include "game/story/ExclamationMark.h"
#include "game/story/OldMan1.h"

namespace game {

void OldMan1PrepareConvo::DoEnding() {
  OldMan1* man = oldMan.get();
  if (!man) return;
  // The rebuild comes before the mark is read, so a change it makes to the mark counts in the test
  // below.
  man->PrepareConversation(false);
  const Conversation* talk = man->conversation.get();
  const ExclamationMark* mark = talk ? talk->exclamationMark.get() : nullptr;
  if (!mark || !mark->gameObject()->activeInHierarchy()) return;
  MyUI* ui = UIOf(man->hero.get());
  const HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr;
  // A hero who already has the elixir gets no reminder, even while the need is still set.
  if (!story || !story->biggunsNeedsLaxative || story->heroHasLaxativeForBigguns) return;
  // The line is the game's own English, not a language file's.
  if (ui->collectablesText) {
    ui->collectablesText->SetInstructionText("Tell Old Man Zuvive about Ve Zavizaz.");
  }
  if (ui->heroCollectablesInstructions) {
    ui->heroCollectablesInstructions->ChangeBackgroundFromBlueToBlack();
  }
}

}  // namespace game
