/*
 * Plays the caged lady's scene as a numbered list of steps, moving one camera anchor between the
 * cat, the cage and the remains. GetTotalSequences prepares the story flag and the anchor, and
 * BeginNextSequence then sets up one step per call: camera, facing, speaker and line. The anchor's
 * parent and position carry over from step to step, so the steps depend on their order. Finish
 * brings the mobs back and schedules the new objective.
 */
#include "game/story/GoGetLaxativeFromTownCC.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/items/FlagBanner.h"
#include "game/story/Cutscene.h"
#include "game/story/ExclamationMark.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"

namespace game {
const engine::MethodTable& GoGetLaxativeFromTownCC::Methods() const {
  static const engine::MethodTable table{
      engine::Method("UpdateObjective", &GoGetLaxativeFromTownCC::UpdateObjective)};
  return table;
}

// More than a getter: it also records that the cat needs the laxative and makes sure there is an
// anchor for the steps to move.
int GoGetLaxativeFromTownCC::GetTotalSequences() {
  if (HomeTownManager* story = Story()) story->biggunsNeedsLaxative = true;
  MakeAnchorIfMissing();
  return kSteps;
}

void GoGetLaxativeFromTownCC::BeginNextSequence() {
  // Moves sequence on; when it refuses, nothing of the step may run.
  if (!AdvanceSequence()) return;
  engine::GameObject* cat = mrBigguns ? mrBigguns->gameObject() : nullptr;
  engine::GameObject* lady = ladyA ? ladyA->gameObject() : nullptr;
  auto* catBody = cat ? cat->GetComponent<engine::Rigidbody2D>() : nullptr;
  const engine::Vector3 catAt = PositionOf(cat);
  // Without a hero the cat's own x stands in for his.
  const float heroX = hero ? PositionOf(hero->gameObject()).x : catAt.x;
  // Hangs the anchor on the cage with a local offset, so the camera target is placed relative to
  // the cage wherever the room has it.
  auto underTheCage = [this] {
    if (!anchor || !humanCage) return;
    anchor->transform()->SetParent(humanCage->transform(), false);
    anchor->transform()->SetLocalPosition(kUnderTheCage);
  };
  switch (sequence) {
    case 0:
      if (exclamationMark) engine::Object::Destroy(exclamationMark->gameObject());
      if (anchor && cat) {
        anchor->transform()->SetParent(cat->transform(), false);
        anchor->transform()->SetLocalPosition(engine::Vector3::zero());
      }
      PanToAnchor(6.0f, 0.9f);
      TurnEveryHeroToward(catAt.x);
      TurnToward(cat, heroX);
      SetSpeaker(mrBigguns ? mrBigguns->talkingPoint.get() : nullptr);
      Hop(catBody);
      Say(Text("Cutscene_MrBigguns_Meow"));
      break;
    case 1:
      underTheCage();
      PanToAnchor(7.0f, 1.0f);
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      Hop(nullptr);
      TurnEveryHeroToward(PositionOf(lady).x);
      Say(Text("Cutscene_Ashcrondel_OhHeroThereYouAre"));
      break;
    case 2: {
      // Her tracking of the heroes is switched off before she is turned to her right; step 6
      // switches it on again.
      FaceTheHeroes(ladyA ? ladyA->gameObject() : nullptr, false);
      TurnToward(lady, PositionOf(lady).x + 10.0f);
      // The camera aims midway between the cat and a point 2 above his height at the remains. With
      // the cat at (10, 0) and the remains at x = 4, that point is (4, 2) and the anchor goes to
      // (7, 1).
      const engine::Vector3 remains = {leaperGibs ? PositionOf(leaperGibs.get()).x : catAt.x,
                                       catAt.y + 2.0f, catAt.z};
      if (anchor) {
        // Taken off the cage, so that the world position set next doesn't depend on it. Step 4
        // relies on the anchor still being free.
        anchor->transform()->SetParent(nullptr, true);
        anchor->transform()->SetPosition((catAt + remains) * 0.5f);
      }
      PanToAnchor(6.0f, 1.0f);
      Say(Text("Cutscene_Ashcrondel_MrBiggunsManagedToKill"));
      break;
    }
    case 3:
      TurnEveryHeroToward(catAt.x);
      Say(Text("Cutscene_Ashcrondel_ButThenMrBiggunsAte"));
      break;
    case 4:
      if (anchor) anchor->transform()->SetPosition(catAt);
      PanToAnchor(5.0f, 0.33f);
      Say(Text("Cutscene_Ashcrondel_BadMrBigguns"));
      break;
    case 5:
      TurnToward(cat, heroX);
      SetSpeaker(mrBigguns ? mrBigguns->talkingPoint.get() : nullptr);
      Hop(catBody);
      PanToAnchor(4.1f, 0.75f);
      Say(Text("Cutscene_MrBigguns_Meow"));
      break;
    case 6:
      FaceTheHeroes(ladyA ? ladyA->gameObject() : nullptr, true);
      SetSpeaker(ladyA ? ladyA->talkingPoint.get() : nullptr);
      TurnEveryHeroToward(PositionOf(lady).x);
      TurnToward(cat, PositionOf(lady).x);
      underTheCage();
      PanToAnchor(7.0f, 1.0f);
      Say(Text("Cutscene_Ashcrondel_CouldYouAsk"));
      break;
    case 7:
      Say(Lines("Cutscene_Ashcrondel_PleaseHurry", "Cutscene_Ashcrondel_ThisCageIsUncomfortable"));
      break;
    default:
      break;
  }
}

void GoGetLaxativeFromTownCC::Finish() {
  // The delay works out at 2 * 0.528 + 0.25 = 1.306 seconds.
  Invoke("UpdateObjective", kObjectiveDelay);
  FlagBanner::RespawnMobs(hero.get());
}

void GoGetLaxativeFromTownCC::UpdateObjective() {
  ShowObjective("Cutscene_Instructions_ReturnHome");
}

}  // namespace game
