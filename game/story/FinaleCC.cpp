/*
 * Plays a fixed conversation from a table, one row per step. BeginNextSequence lets
 * AdvanceSequence move the scene on, then uses the row at sequence to turn the speaker, place the
 * camera anchor, pan, hop and say the line. The base class supplies those actions and the shared
 * anchor, hero and sequence. Finish releases the hero from the conversation and hands over to the
 * FinaleManager for the fight.
 */
#include "game/story/FinaleCC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/story/FinaleManager.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

enum class Speaker { OldMan, Lady };
// Where a step puts the anchor; Stay leaves it where the last step put it.
enum class Camera { Stay, OldMan, Lady, Hero, LadyAndHero };
// Whom the speaker turns to at the step, if anyone.
enum class Turn { None, Other, Hero };

// One row of the scene. The size and the seconds go to PanToAnchor even when the camera is Stay,
// so such a row can still widen or tighten the view around the same point.
struct FinaleStep {
  Speaker speaker;
  Turn turn;
  Camera camera;
  float cameraSize;
  float panSeconds;
  const char* line;
};

// clang-format off
constexpr FinaleStep kFinaleSteps[FinaleCC::kSteps] = {
    {Speaker::OldMan, Turn::Other, Camera::OldMan,      7.0f, 1.5f, "Lady Ashcrondel, you must reconsider..."},
    {Speaker::Lady,   Turn::Other, Camera::Lady,        5.0f, 0.5f, "Silence, fool. It's over."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        5.5f, 1.0f, "My hydras are dead, and Ve Zavizaz is gone."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        6.0f, 1.0f, "Didor is gone too, and my flag is worthless."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        7.0f, 1.0f, "At this rate, the hero will soon reach room 1,000."},
    {Speaker::Lady,   Turn::Hero,  Camera::Hero,        5.0f, 1.0f, "The hero must be stopped."},
    {Speaker::OldMan, Turn::None,  Camera::OldMan,      4.0f, 0.5f, "No!"},
    {Speaker::OldMan, Turn::None,  Camera::Stay,        7.0f, 1.0f, "You must not meddle with the dungeon as it was first made!"},
    {Speaker::Lady,   Turn::Other, Camera::Lady,        4.0f, 0.5f, "ENOUGH!"},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        6.0f, 1.0f, "I will do as I please."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        6.0f, 1.0f, "Away with you!"},
    {Speaker::Lady,   Turn::Hero,  Camera::LadyAndHero, 5.5f, 1.0f, "Hero, this is your final stand."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        5.0f, 1.0f, "Your run ends here."},
    {Speaker::Lady,   Turn::None,  Camera::Stay,        4.5f, 1.0f, "Enjoy your last breath."},
};
// clang-format on

}  // namespace

// Also makes the anchor that the later steps move.
int FinaleCC::GetTotalSequences() {
  MakeAnchorIfMissing();
  return kSteps;
}

void FinaleCC::BeginNextSequence() {
  // The table is read only when the scene really advanced, and sequence must then lie between 0
  // and 13.
  if (!AdvanceSequence()) return;
  const FinaleStep& step = kFinaleSteps[sequence];
  engine::GameObject* man = oldMan ? oldMan->gameObject() : nullptr;
  engine::GameObject* lady = ladyA ? ladyA->gameObject() : nullptr;
  engine::GameObject* heroObject = hero ? hero->gameObject() : nullptr;
  const bool ladySpeaks = step.speaker == Speaker::Lady;
  // Speaker and other are always the two sides of the same pair, so Turn::Other makes the one who
  // talks face the one who listens.
  engine::GameObject* speaker = ladySpeaks ? lady : man;
  engine::GameObject* other = ladySpeaks ? man : lady;

  if (step.turn == Turn::Other) TurnToward(speaker, PositionOf(other).x);
  if (step.turn == Turn::Hero) TurnToward(speaker, PositionOf(heroObject).x);
  if (anchor) {
    engine::Transform* at = anchor->transform();
    switch (step.camera) {
      case Camera::OldMan:
        at->SetPosition(PositionOf(man));
        break;
      case Camera::Lady:
        at->SetPosition(PositionOf(lady));
        break;
      case Camera::Hero:
        at->SetPosition(PositionOf(heroObject));
        break;
      case Camera::LadyAndHero:
        // Halfway between the two: with the lady at x 2 and the hero at x 6, the anchor goes to x
        // 4.
        at->SetPosition((PositionOf(lady) + PositionOf(heroObject)) * 0.5f);
        break;
      case Camera::Stay:
        break;
    }
  }
  PanToAnchor(step.cameraSize, step.panSeconds);
  // The speaker changes only when the other one takes the word.
  if (sequence == 0 || step.speaker != kFinaleSteps[sequence - 1].speaker) {
    SetSpeaker(ladySpeaks ? (ladyA ? ladyA->talkingPoint.get() : nullptr)
                          : (oldMan ? oldMan->talkingPoint.get() : nullptr));
  }
  Hop(speaker ? speaker->GetComponent<engine::Rigidbody2D>() : nullptr);
  Say(step.line);
}

void FinaleCC::Finish() {
  if (hero) hero->currentConversation = nullptr;
  // The manager is found by its tag, not through a field; if none is found, the scene ends without
  // a wave.
  engine::GameObject* tagged = engine::GameObject::FindWithTag(tags::kFinaleManager);
  if (auto* manager = tagged ? tagged->GetComponent<FinaleManager>() : nullptr) {
    manager->SpawnNextWave();
  }
}

}  // namespace game
