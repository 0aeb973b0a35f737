/*
 * Keeps an old man's speech, vials and soul door in step with the story. PrepareConversation picks
 * one of four scripts from sayWellDone and two story flags. Enabling him rebuilds the speech,
 * renews the vials and closes the door; disabling him ends an open talk and may bring back the
 * player's instruction. SayWellDone overrides the story scripts with praise that starts without a
 * hero talking to him.
 */
#include "game/story/OldMan1.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/hud/FadeOutTextAndBackground.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/LevelUpVial.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"
#include "game/story/GiveLaxativeToHero.h"
#include "game/story/SpeechBubble.h"

namespace game {
namespace {

// True also guarantees that ui, collectablesText and instructionsText are set, which lets
// PrepareConversation use them unchecked.
bool InstructionShowing(const MyUI* ui) {
  return ui && ui->heroCollectablesInstructions &&
         ui->heroCollectablesInstructions->gameObject()->activeInHierarchy() &&
         ui->collectablesText && ui->collectablesText->instructionsText;
}

}  // namespace

void OldMan1::Init(Hero* newHero) {
  hero = newHero;
  soulsRequiredToOpenDoor = Hero::maxSoulsIncrement;
  // His vials and the soul in his door stand in the room: they must not swing round with him
  // when he turns to a hero.
  engine::Transform* room = transform()->parent();
  for (const engine::Ref<LevelUpVial>& vial : vialsSpawned) {
    if (vial) vial->transform()->SetParent(room);
  }
  if (keyholeSoul) keyholeSoul->transform()->SetParent(room);
  // Comes last because activation runs OnEnable: that falls back on GetHero if hero is unset, and
  // it copies each vial under the parent the vial has at that time.
  gameObject()->SetActive(true);
}

// Rebuilds the whole script each time. Praise beats the story flags, and with no story state at
// hand he gives the general advice. If the cat needs the elixir and it isn't handed over yet, he
// gives it; once it is, he only asks about it. The argument matters just in the giving case.
void OldMan1::PrepareConversation(bool heroIsTalkingToOldMan) {
  Conversation* talk = conversation.get();
  if (!talk) return;
  talk->sentences.clear();
  MyUI* ui = UIOf(hero.get());
  const HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr;
  const bool catNeedsElixir = story && story->biggunsNeedsLaxative;
  const bool elixirHandedOver = story && story->heroHasLaxativeForBigguns;
  TalkingPoint* mouth = talkingPoint.get();
  if (sayWellDone) {
    // The game's own English, two blanks after each "!".
    conversation_lines::SayEnglish(*talk, mouth, {{"Well done, hero!  Drink up, drink up!", 7}});
    talk->isImportant = false;
  } else if (!catNeedsElixir) {
    conversation_lines::Say(*talk, mouth,
                            {{"Zuvive_LegendSaysTheseDemonsStillThirst", 9},
                             {"Zuvive_IfAClusterOfSoulsStartsFollowingYou", 7},
                             {"Zuvive_TryTouchingADemon", 7}});
    talk->isImportant = false;
  } else if (elixirHandedOver) {
    conversation_lines::Say(*talk, mouth,
                            {{"Zuvive_HaveYouGivenMyElixirToMrBiggunsYet", 6},
                             {"Zuvive_NobodyLikesAConstipatedKitty", 4}});
    talk->isImportant = false;
  } else {
    conversation_lines::Say(*talk, mouth,
                            {{"Zuvive_MrBiggunsNeedsALaxative", 3},
                             {"Zuvive_Again", 1},
                             {"Zuvive_WhatsHeEatenThisTime", 4},
                             {"Zuvive_OhBotherNevermind", 3},
                             {"Zuvive_GiveThisElixirToHim", 6}});
    // Must follow Say, since the hand-over is tied to the last line and would otherwise have no
    // line of this script to hang on.
    conversation_lines::AttachToLastLine(*talk, talk->GetComponent<GiveLaxativeToHero>());
    talk->isImportant = true;
    // The instruction fades only when a hero really talks to him; OnEnable and SayWellDone pass
    // false and leave it on screen.
    if (heroIsTalkingToOldMan && InstructionShowing(ui)) {
      FadeOutTextAndBackground::ApplyToObject(ui->collectablesText->instructionsText->gameObject(),
                                              gameObject());
    }
  }
  talk->CheckForImportance();
  // Starts the praise at once, after the script is complete, rather than waiting for a hero to
  // talk to him.
  if (sayWellDone) talk->Advance();
}

void OldMan1::OnEnable() {
  // Keeps a hero given by Init and looks one up only when there is none.
  if (!hero) hero = Hero::GetHero();
  PrepareConversation(false);
  RefillVials();
  ResetSoulDoor();
}

void OldMan1::OnDisable() {
  // Cleared so that the next OnEnable picks a script from the story again.
  sayWellDone = false;
  Conversation* talk = conversation.get();
  // Only a talk with an open bubble needs ending. Its lines are dropped, to be rebuilt on the next
  // enable, and the collider that SayWellDone may have switched off comes back on.
  if (talk && talk->currentSpeechBubble) {
    talk->EndImmediately();
    talk->sentences.clear();
    if (auto* collider = talk->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  }
  MyUI* ui = UIOf(hero.get());
  const HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr;
  // The cat still needs the elixir and the hero left without it, so the instruction is shown
  // again, unless it is still up. This is the counterpart of the fade in PrepareConversation.
  if (story && story->biggunsNeedsLaxative && !story->heroHasLaxativeForBigguns &&
      !InstructionShowing(ui)) {
    // Checked one by one, because InstructionShowing is also false when either of these is
    // missing.
    if (ui->collectablesText) {
      ui->collectablesText->SetInstructionText(
          LanguageManager::GetString("Cutscene_Instructions_ReturnHome"));
    }
    if (ui->heroCollectablesInstructions) {
      ui->heroCollectablesInstructions->ChangeBackgroundFromBlueToBlack();
    }
  }
}

// Replaces each vial that still exists with a new one of the same type, place and parent. Without
// a prefab it leaves the old vials as they are.
void OldMan1::RefillVials() {
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->levelUpVial() : nullptr;
  if (!prefab) return;
  std::vector<engine::Ref<LevelUpVial>> fresh;
  for (const engine::Ref<LevelUpVial>& old : vialsSpawned) {
    // A vial drunk and gone is not renewed.
    LevelUpVial* vial = old.get();
    if (!vial) continue;
    engine::Transform* place = vial->transform();
    engine::GameObject* copy =
        engine::Instantiate(prefab, place->position(), place->rotation(), place->parent());
    auto* made = copy->GetComponent<LevelUpVial>();
    if (made) {
      made->SetVialType(vial->vialType);
      made->oldMan = this;
      fresh.emplace_back(made);
    }
    // Destroyed only after its place and type have been read for the copy.
    engine::Object::Destroy(vial->gameObject());
  }
  // Swapped in after the loop, so the list isn't changed while it is walked. Empty entries drop
  // out: three vials with one drunk leave two.
  vialsSpawned = std::move(fresh);
}

void OldMan1::ResetSoulDoor() {
  LockedBlockTrigger* trigger = door.get();
  // A finished rise leaves the phase at 0 but the door open.
  if (!trigger || (trigger->phase == 0 && !trigger->isUnlocked)) return;
  trigger->phase = 0;
  trigger->isUnlocked = false;
  // Switched off before the block is put back, so a rise that was under way doesn't carry on from
  // there.
  trigger->SetEnabled(false);
  if (keyholeSoul) keyholeSoul->SetActive(true);
  // The block that rises is the trigger's parent, so that is what returns to the saved position.
  if (engine::Transform* block = trigger->transform()->parent()) {
    block->SetPosition(trigger->origPosition);
  }
}

void OldMan1::Jump() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({0.0f, kJumpForce});
}

// The flag must be set before PrepareConversation, which reads it to choose the praise and start
// it. The talk collider goes off first, so a hero can't set off another talk through it meanwhile.
void OldMan1::SayWellDone() {
  sayWellDone = true;
  if (conversation) {
    if (auto* talk = conversation->GetComponent<engine::Collider2D>()) talk->SetEnabled(false);
  }
  PrepareConversation(false);
}

const engine::MethodTable& OldMan1::Methods() const {
  static const engine::MethodTable table{engine::Method("Jump", &OldMan1::Jump),
                                         engine::Method("SayWellDone", &OldMan1::SayWellDone)};
  return table;
}

void OldMan1::DumpFields(engine::Fields& fields) const {
  fields.Add("soulsRequiredToOpenDoor", static_cast<int>(soulsRequiredToOpenDoor));
  fields.Add("sayWellDone", sayWellDone);
  // Counts entries, not living vials: one already drunk is included until the next RefillVials.
  fields.Add("vialsSpawned", static_cast<int>(vialsSpawned.size()));
}

}  // namespace game
