/*
 * Steps a story scene through its numbered sequences and gives derived scenes the helpers they
 * build steps from. StartScene binds the heroes, the UI and the Cutscene, then begins sequence 0;
 * each press that Update accepts begins the next one. A step usually speaks through Say, which
 * passes the subtitle to the Cutscene for typing. When the sequences run out, AdvanceSequence
 * calls EndScene, and the Cutscene calls Finish later, once its fade has run.
 */
#include "game/story/CutsceneController.h"

#include <cmath>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/core/GameInfo.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/story/Cutscene.h"
#include "game/story/CutsceneRigidbodyJumper.h"

namespace game {

void CutsceneController::StartScene(Hero* commandingHero) {
  hero = commandingHero;
  if (GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      if (each) each->cutsceneController = this;
    }
  }
  // Starts at -1 because AdvanceSequence counts up before the step is played, which makes the
  // first one 0.
  sequence = -1;
  // The scene's own set-up runs here and may hand the scene to another hero.
  totalSequences = GetTotalSequences();
  // Read after GetTotalSequences, so the UI belongs to the hero who ends up with the scene.
  ui = UIOf(hero.get());
  cutscene = ui ? ui->cutscene.get() : nullptr;
  if (cutscene) cutscene->StartCutscene();
  isRunning = true;
  BeginNextSequence();
  SetEnabled(true);
}

int CutsceneController::GetTotalSequences() {
  return 0;
}

// With 3 sequences, 0, 1 and 2 return true and the fourth call ends the scene. After false an
// override must not set up another step.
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

// Called by Cutscene::EndCutscenePart2 after this component has been disabled; a scene overrides
// it for the work done behind the black screen.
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
  // The press that has just begun a line gets here too. UpdateCutscene restarted the position and
  // its first tick left it at 1, so the new line types normally as long as the threshold is
  // higher.
  if (screen->substringPosition >= kCharactersBeforeHurry) screen->hurryUp = true;
}

void CutsceneController::UpdateCutscene() {
  Cutscene* screen = cutscene.get();
  if (!screen) return;
  // Cleared so that a hurry from an earlier press does not carry over to this line.
  screen->hurryUp = false;
  screen->isWritingDialogue = true;
  screen->substringPosition = 0;
  screen->textToDisplay = subtitle;
  // The first tick runs directly; the later ones come through Invoke.
  screen->DisplayNextDialogueCharacter();
}

// Presses stop here, but the heroes keep their cutsceneController, through which the Cutscene
// still has to reach Finish.
void CutsceneController::EndScene() {
  if (cutscene) cutscene->EndCutscene();
  isRunning = false;
  SetEnabled(false);
}

// Falls back to the global UI before StartScene has set one; the result can be null.
HomeTownManager* CutsceneController::Story() const {
  MyUI* root = ui ? ui.get() : MyUI::GetUI();
  return root ? root->homeTownManager.get() : nullptr;
}

void CutsceneController::Say(std::string text) {
  subtitle = std::move(text);
  UpdateCutscene();
}

void CutsceneController::SetSpeaker(TalkingPoint* speaker) {
  if (cutscene) cutscene->SetTalkingPoint(speaker);
}

void CutsceneController::Hop(engine::Rigidbody2D* body) {
  if (cutscene && cutscene->rigidbodyJumper) cutscene->rigidbodyJumper->SetRigidbody(body);
}

void CutsceneController::PanToAnchor(float cameraSize, float duration) {
  // Without an anchor there is no pan, so call MakeAnchorIfMissing first where the scene may lack
  // one.
  if (cutscene && anchor) cutscene->PanToTarget(anchor.get(), cameraSize, duration);
}

void CutsceneController::TurnEveryHeroToward(float x) const {
  if (!GameInfo::global) return;
  for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
    if (each && each->objectIsFlipping) each->objectIsFlipping->FlipTowardsX(x);
  }
}

void CutsceneController::HealEveryHero() const {
  // The punishments of the scene's hero decide for the whole party.
  const Punishments* punishments = Punisher::RunPunishmentsOf(hero.get());
  if (punishments && punishments->NoHealingFromLadyAshcrondel()) return;
  const ChallengeManager* challenges = ChallengeManager::Get();
  if (challenges && challenges->currentChallenge.type == ChallengeType::OneHundredHealthChallenge) {
    return;
  }
  if (!GameInfo::global) return;
  for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
    if (!each) continue;
    // Added before health is raised, or the difference would be 0. A hero at 60 of 100 records 40.
    if (each->stats) each->stats->healthRecovered += each->maxHealth - each->health;
    each->health = each->maxHealth;
  }
}

void CutsceneController::AddToCurrentRoom(engine::GameObject* object) const {
  // The hero's own level creator goes first, the global one is the fallback; with neither, the
  // object is not added to a level.
  LevelCreator* lc =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (lc) lc->AddToCurrentLevel(object);
}

void CutsceneController::MakeAnchorIfMissing() {
  // An anchor already set is kept where it is; a new one starts at this object's position.
  if (anchor) return;
  anchor = engine::GameObject::Create(gameObject()->name() + " Anchor");
  anchor->transform()->SetPosition(transform()->position());
  AddToCurrentRoom(anchor.get());
}

void CutsceneController::ShowObjective(const char* stringID) const {
  MyUI* root = ui ? ui.get() : MyUI::GetUI();
  if (!root) return;
  if (root->collectablesText) {
    root->collectablesText->SetInstructionText(LanguageManager::GetString(stringID));
  }
  if (root->heroCollectablesInstructions) {
    root->heroCollectablesInstructions->ChangeBackgroundFromBlueToBlack();
  }
}

std::string CutsceneController::Text(const char* stringID) {
  return LanguageManager::GetString(stringID);
}

std::string CutsceneController::Lines(const char* firstID, const char* secondID) {
  return LanguageManager::GetString(firstID) + "  " + LanguageManager::GetString(secondID);
}

void CutsceneController::TurnToward(engine::GameObject* character, float x) {
  if (!character) return;
  if (auto* flipping = character->GetComponent<ObjectIsFlipping>()) {
    flipping->FlipTowardsX(x);
    return;
  }
  // Without ObjectIsFlipping the sign of scale.x does the turning and its size is kept: a
  // character at x 4 with scale 1.5, turned toward 2, gets -1.5. An equal x also gives the
  // negative side.
  engine::Transform* t = character->transform();
  engine::Vector3 scale = t->localScale();
  const float size = std::abs(scale.x);
  scale.x = x > t->position().x ? size : -size;
  t->SetLocalScale(scale);
}

// A character without ObjectAlwaysFacesHero is left as it is.
void CutsceneController::FaceTheHeroes(engine::GameObject* character, bool on) {
  if (!character) return;
  if (auto* facing = character->GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(on);
}

// Null gives the origin, which a caller cannot tell from an object standing there.
engine::Vector3 CutsceneController::PositionOf(const engine::GameObject* object) {
  return object ? object->transform()->position() : engine::Vector3::zero();
}

void CutsceneController::DumpFields(engine::Fields& fields) const {
  fields.Add("isRunning", isRunning);
  fields.Add("sequence", sequence);
  fields.Add("totalSequences", totalSequences);
  fields.Add("subtitle", subtitle);
}

}  // namespace game
