/*
 * Plays a five-step farewell: four steps of talk, then a jump to the right that a timer brings to
 * an end. GetTotalSequences settles which hero is in command and creates the anchor, and
 * BeginNextSequence plays one step per call. EndTheCutscene, called by the timer, records her
 * return and moves past the last step, while Finish removes her.
 */
#include "game/story/LadyAMournsBiggunsCC.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/story/Cutscene.h"
#include "game/story/QuestGiver.h"

namespace game {

const engine::MethodTable& LadyAMournsBiggunsCC::Methods() const {
  static const engine::MethodTable table{
      engine::Method("EndTheCutscene", &LadyAMournsBiggunsCC::EndTheCutscene)};
  return table;
}

int LadyAMournsBiggunsCC::GetTotalSequences() {
  // Only the first player's presses drive her farewell, whoever talked to her.
  if (Hero* first = Hero::GetHero()) hero = first;
  // Created without a position; step 0 moves it to the lady before the first pan.
  anchor = engine::GameObject::Create("LadyAMournsBiggunsCC Anchor");
  AddToCurrentRoom(anchor.get());
  return kSteps;
}

void LadyAMournsBiggunsCC::BeginNextSequence() {
  if (!AdvanceSequence()) return;
  engine::GameObject* lady = ladyA ? ladyA->gameObject() : nullptr;
  auto* body = lady ? lady->GetComponent<engine::Rigidbody2D>() : nullptr;
  switch (sequence) {
    case 0:
      if (anchor) anchor->transform()->SetPosition(PositionOf(lady));
      PanToAnchor(5.5f, 1.0f);
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      HealEveryHero();
      Hop(body);
      TurnEveryHeroToward(PositionOf(lady).x);
      Say(Text("LadyAshcrondel_ThankYouHero"));
      break;
    case 1:
      Say(Text("LadyAshcrondel_HeDoesntUsually"));
      break;
    case 2:
      Say(Text("LadyAshcrondel_CatsHaveMultipleLives"));
      break;
    case 3:
      Say(Text("LadyAshcrondel_ImReturningToTownNow"));
      break;
    case 4: {
      SetSpeaker(nullptr);
      Hop(nullptr);
      // The jump starts slightly above where she stands and aims for the same height 6 units to
      // the right. From (2, 1) she is placed at (2, 1.1) and aimed at (8, 1.1), to be reached in
      // 0.75 seconds.
      const engine::Vector3 from = PositionOf(lady) + engine::Vector3(0.0f, kLift, 0.0f);
      if (body) {
        body->SetPosition({from.x, from.y});
        const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(
            from, from + engine::Vector3(kJumpDistance, 0.0f, 0.0f), kJumpSeconds);
        body->SetVelocity({v.x, v.y});
      }
      if (ladyA && ladyA->jumpSound) ladyA->jumpSound->Play();
      if (lady) {
        FaceTheHeroes(lady, false);
        // The 50 only gives a direction; it lies far beyond the landing point, so she faces right.
        TurnToward(lady, from.x + 50.0f);
      }
      if (cutscene) cutscene->isPlayingEvent = true;
      Invoke("EndTheCutscene", kEndSeconds);
      Say("");
      break;
    }
    default:
      break;
  }
}

void LadyAMournsBiggunsCC::EndTheCutscene() {
  // Held in a local, so the achievement check after BeginNextSequence still uses the same hero,
  // whatever ending the scene does to the field.
  Hero* commanding = hero.get();
  if (commanding) commanding->eventsCompleted += 1;
  if (cutscene) cutscene->isPlayingEvent = false;
  if (HomeTownManager* story = Story()) {
    // Set before the level creator is asked for the finale room, so that call already finds her
    // home.
    story->ladyAHasReturnedHomeFromCage = true;
    story->showLadyA = true;
  }
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->OfferFinaleRoomSequence();
  }
  // Step 4 was the last of kSteps, so no further step plays.
  BeginNextSequence();
  if (commanding && commanding->CanSubmitAchievements() && ui && ui->achievementHelper) {
    ui->achievementHelper->SendMessage("AshcrondelRescued");
  }
}

void LadyAMournsBiggunsCC::Finish() {
  if (ladyA) engine::Object::Destroy(ladyA->gameObject());
}

}  // namespace game
