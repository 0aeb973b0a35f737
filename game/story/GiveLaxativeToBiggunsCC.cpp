/*
 * Runs the scene in which the hero throws the laxative to the cat, jumps clear and sees the cat
 * give way to a boss. BeginNextSequence plays one numbered step at a time. Steps 3 and 5 also
 * start timers, whose methods DestroyLaxative and HeroHasLanded move the scene on by themselves.
 * Finish does the swap, clears the errand in the town's story and sets the lady up for the fight.
 */
#include "game/story/GiveLaxativeToBiggunsCC.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/hud/FadeOutTextAndBackground.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/story/Cutscene.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/Laxative.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBoss.h"

namespace game {
namespace {

// Does nothing if the screen, its collectables text or the instructions are missing.
void FadeTheObjective(const MyUI* ui) {
  if (!ui || !ui->collectablesText || !ui->collectablesText->instructionsText) return;
  FadeOutTextAndBackground::ApplyToObject(ui->collectablesText->instructionsText->gameObject(),
                                          nullptr);
}

}  // namespace

const engine::MethodTable& GiveLaxativeToBiggunsCC::Methods() const {
  // The names given to Invoke below must match entries in this table.
  static const engine::MethodTable table{
      engine::Method("DestroyLaxative", &GiveLaxativeToBiggunsCC::DestroyLaxative),
      engine::Method("HeroHasLanded", &GiveLaxativeToBiggunsCC::HeroHasLanded),
      engine::Method("PlayDrinkSound", &GiveLaxativeToBiggunsCC::PlayDrinkSound),
  };
  return table;
}

engine::GameObject* GiveLaxativeToBiggunsCC::Cat() const {
  return mrBigguns ? mrBigguns->gameObject() : nullptr;
}

int GiveLaxativeToBiggunsCC::GetTotalSequences() {
  MakeAnchorIfMissing();
  return kSteps;
}

void GiveLaxativeToBiggunsCC::BeginNextSequence() {
  if (!AdvanceSequence()) return;
  engine::GameObject* cat = Cat();
  engine::GameObject* heroObject = hero ? hero->gameObject() : nullptr;
  auto* catBody = cat ? cat->GetComponent<engine::Rigidbody2D>() : nullptr;
  // Both places are read once, before the step moves anyone, so throws and jumps below start from
  // where the two stood when the step began.
  const engine::Vector3 catAt = PositionOf(cat);
  const engine::Vector3 heroAt = PositionOf(heroObject);
  switch (sequence) {
    case 0:
      if (anchor) anchor->transform()->SetPosition(catAt);
      PanToAnchor(7.0f, 1.0f);
      SetSpeaker(mrBigguns ? mrBigguns->talkingPoint.get() : nullptr);
      TurnToward(cat, heroAt.x);
      FadeTheObjective(ui.get());
      Hop(catBody);
      TurnToward(heroObject, catAt.x);
      Say(Text("Cutscene_MrBigguns_Meow"));
      break;
    case 1:
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      Hop(nullptr);
      FaceTheHeroes(ladyA ? ladyA->gameObject() : nullptr, false);
      // A target 10 units to her right makes her face right wherever she stands. The false passed
      // just above is matched by the true in Finish.
      if (ladyA) TurnToward(ladyA->gameObject(), PositionOf(ladyA->gameObject()).x + 10.0f);
      // Without a cage the anchor stays on the cat, where step 0 put it.
      if (anchor && humanCage) {
        anchor->transform()->SetPosition(PositionOf(humanCage.get()) +
                                         GoGetLaxativeFromTownCC::kUnderTheCage);
      }
      PanToAnchor(7.0f, 1.0f);
      Say(Text("Cutscene_Ashcrondel_DidYouGetTheLaxative"));
      break;
    case 2:
      // No SetSpeaker here: the lady still has the word from step 1.
      TurnToward(heroObject, catAt.x);
      if (anchor) anchor->transform()->SetPosition(catAt);
      PanToAnchor(6.5f, 1.0f);
      Say(Text("Cutscene_Ashcrondel_GoAheadAndGiveItToHim"));
      break;
    case 3: {
      PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
      if (engine::GameObject* prefab = prefabs ? prefabs->laxative() : nullptr) {
        engine::GameObject* made =
            engine::Instantiate(prefab, heroAt, engine::Quaternion::identity());
        // Kept in a field so that DestroyLaxative can find the bottle when its time is up.
        laxative = made->GetComponent<Laxative>();
        AddToCurrentRoom(made);
        // The throw aims at the head if the cat has one set, otherwise at the cat's own position.
        const engine::Vector3 head =
            mrBigguns && mrBigguns->head ? PositionOf(mrBigguns->head.get()) : catAt;
        if (auto* body = made->GetComponent<engine::Rigidbody2D>()) {
          // A kinematic body ignores gravity, so this must be off for the bottle to fly in an arc.
          body->SetIsKinematic(false);
          // The flight time here is the same kThrowSeconds that delays DestroyLaxative, so the
          // bottle goes as it reaches the head. Change both together.
          const engine::Vector3 v =
              BaseballGrenade::GetDesiredVelocity(heroAt, head, kThrowSeconds);
          body->SetVelocity({v.x, v.y});
        }
      }
      Hop(hero ? hero->thisRigidbody2D.get() : nullptr);
      if (rhinoCatDrinkSound) rhinoCatDrinkSound->Play();
      // Not an event: a press may move on before the bottle is gone.
      Invoke("DestroyLaxative", kThrowSeconds);
      SetSpeaker(nullptr);
      Say("");
      break;
    }
    case 4:
      TurnToward(cat, heroAt.x);
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      Say(Text("Cutscene_Ashcrondel_MazzarLaxativesCanBeFastActing"));
      break;
    case 5:
      // Stays true until HeroHasLanded clears it, so this step must always schedule that call,
      // even when there is no hero to move.
      if (cutscene) cutscene->isPlayingEvent = true;
      SetSpeaker(nullptr);
      // Turns him left, away from a point to his right, for the leap.
      TurnToward(heroObject, heroAt.x - 10.0f);
      if (hero && hero->thisRigidbody2D) {
        // The leap aims at a point kJumpBackDistance to the left of the cat, the same point
        // HeroHasLanded sets him on after the same kJumpBackSeconds.
        const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(
            heroAt, catAt + engine::Vector3(-kJumpBackDistance, 0.0f, 0.0f), kJumpBackSeconds);
        hero->thisRigidbody2D->SetVelocity({v.x, v.y});
      }
      if (hero) hero->DoJumpEffects(true);
      Invoke("HeroHasLanded", kJumpBackSeconds);
      TurnToward(cat, heroAt.x);
      Say("");
      break;
    case 6:
      Hop(catBody);
      SetSpeaker(mrBigguns ? mrBigguns->talkingPoint.get() : nullptr);
      // Step 2 left the anchor on the cat and no step since has moved it, so this pan only
      // tightens the view.
      PanToAnchor(6.0f, 1.0f);
      Say(Text("Cutscene_MrBigguns_Meow_DotsBoth"));
      break;
    case 7:
      Hop(catBody);
      // Replaces the whole scale, whichever way the cat was turned before; the negative x mirrors
      // it.
      if (cat) cat->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
      if (enlargeSound) enlargeSound->Play();
      Say(Text("Cutscene_MrBigguns_Meow_Surprised"));
      break;
    case 8:
      Hop(nullptr);
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      Say(Text("Cutscene_Ashcrondel_OhNoNotAgain"));
      break;
    default:
      break;
  }
}

// If no bottle was made there is nothing to destroy, but the scene still moves on.
void GiveLaxativeToBiggunsCC::DestroyLaxative() {
  if (laxative) engine::Object::Destroy(laxative->gameObject());
  BeginNextSequence();
}

void GiveLaxativeToBiggunsCC::HeroHasLanded() {
  engine::GameObject* cat = Cat();
  if (hero) {
    // Stops the leap before placing him, or the leftover speed would carry him off the spot.
    // Setting the position outright removes any error from the flight.
    if (hero->thisRigidbody2D) hero->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
    hero->transform()->SetPosition(PositionOf(cat) +
                                   engine::Vector3(-kJumpBackDistance, 0.0f, 0.0f));
    TurnToward(hero->gameObject(), PositionOf(cat).x);
  }
  UpdateCutscene();
  // Cleared before the next step begins, so step 6 does not start inside the event.
  if (cutscene) cutscene->isPlayingEvent = false;
  BeginNextSequence();
}

void GiveLaxativeToBiggunsCC::PlayDrinkSound() {
  if (rhinoCatDrinkSound) rhinoCatDrinkSound->Play();
  Hop(Cat() ? Cat()->GetComponent<engine::Rigidbody2D>() : nullptr);
}

// Returns false and leaves mrBigguns as it was when no boss can take over. On success mrBigguns
// points to the boss's RhinoCat, so Cat gives the boss's object from then on.
bool GiveLaxativeToBiggunsCC::SwapTheCatForTheBoss() {
  RhinoCatBoss* boss = mrBigguns ? RhinoCatBoss::TakeThePlaceOf(*mrBigguns, ladyA.get()) : nullptr;
  if (!boss) {
    engine::LogWarning("No cat boss in this build: Ve Zavizaz stays a cat.");
    return false;
  }
  mrBigguns = boss->GetComponent<RhinoCat>();
  return true;
}

void GiveLaxativeToBiggunsCC::Finish() {
  if (hero) hero->currentConversation = nullptr;
  // The result is not needed: the flags are cleared and the lady is prepared whether or not a boss
  // appeared.
  SwapTheCatForTheBoss();
  FaceTheHeroes(ladyA ? ladyA->gameObject() : nullptr, true);
  if (HomeTownManager* story = Story()) {
    story->biggunsNeedsLaxative = false;
    story->heroHasLaxativeForBigguns = false;
  }
  if (ladyA) ladyA->PrepForBiggunsBeatdown();
}

}  // namespace game
