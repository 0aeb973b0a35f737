// The caged lady's errand in the kidnapping boss room, as a player plays it: inspect the cat,
// hear her request, come back with the elixir, hand it over and watch the cat swell into the
// boss; then, once she is out of her cage, her farewell.
#include "game/story/GiveLaxativeToBiggunsCC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/saves/FileLoader.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Conversation.h"
#include "game/story/ExclamationMark.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/LadyAMournsBiggunsCC.h"
#include "game/story/Laxative.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBoss.h"
#include "tests/game/story/StorySceneFixture.h"

namespace {

using gametest::Pressing;
using gametest::SceneStep;

std::vector<std::string> SubtitlesOf(const std::vector<SceneStep>& steps) {
  std::vector<std::string> lines;
  for (const SceneStep& step : steps) lines.push_back(step.subtitle);
  return lines;
}

class GiveLaxativeToBiggunsCCTest : public gametest::StorySceneTest {
 protected:
  void SetUp() override {
    // The boss itself is built elsewhere; a body that carries its two components stands in
    // where this build has none.
    engine::Resources& resources = harness().engine().resources();
    if (!resources.HasTemplate(game::templates::kRhinoCatBoss)) {
      resources.RegisterTemplate(game::templates::kRhinoCatBoss, [] {
        engine::GameObject* root = engine::GameObject::Create("RhinoCatBossStandIn");
        root->SetTag(game::tags::kBoss);
        root->AddComponent<game::RhinoCat>()->SetEnabled(false);
        root->AddComponent<game::RhinoCatBoss>()->SetEnabled(false);
        return root;
      });
    }
  }

  // What the cat's head does when he comes into view while the hero carries the elixir.
  static game::GiveLaxativeToBiggunsCC* MakeTheHandOver(game::RhinoCat& cat) {
    game::GiveLaxativeToBiggunsCC* prefab =
        game::PrefabMaster::GetPrefabMaster()->giveLaxativeToBiggunsCC();
    auto* scene =
        engine::Instantiate(prefab->gameObject())->GetComponent<game::GiveLaxativeToBiggunsCC>();
    auto* request = engine::GameObject::FindWithTag(game::tags::kGoGetLaxativeFromTownCC)
                        ->GetComponent<game::GoGetLaxativeFromTownCC>();
    scene->ladyA = request->ladyA;
    scene->humanCage = request->humanCage;
    scene->mrBigguns = &cat;
    game::LevelCreator::GetLevelCreator()->AddToCurrentLevel(scene->gameObject());
    cat.giveLaxativeToBiggunsCC = scene;
    if (auto* talk = cat.conversation->GetComponent<engine::Collider2D>()) talk->SetEnabled(true);
    return scene;
  }

  // Stands the hero there and presses E until something takes him (a scene or a talk).
  void PressEAt(engine::Vector3 at) {
    game::Hero* hero = Hero1();
    for (int tries = 0; tries < 20 && !hero->cutsceneController; ++tries) {
      PutHeroAt(at);
      harness().TapKey(gametest::kKeyE);
      harness().Step(1);
    }
  }
};

TEST_F(GiveLaxativeToBiggunsCCTest,
       TheLadysErrandTurnsHerCatIntoTheBossAndHerFarewellSendsHerHome) {
  game::LevelCreator& lc = EnterStoryRoom("set room kidnapping");
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::KidnappingBoss);
  game::HomeTownManager& story = *UI()->homeTownManager;
  game::Hero* hero = Hero1();
  auto* request = engine::GameObject::FindWithTag(game::tags::kGoGetLaxativeFromTownCC)
                      ->GetComponent<game::GoGetLaxativeFromTownCC>();
  ASSERT_TRUE(request->mrBigguns && request->ladyA && request->trigger);
  game::RhinoCat& cat = *request->mrBigguns;

  // Inspecting the cat starts her request, once.
  PressEAt(request->trigger->transform()->position());
  ASSERT_TRUE(request->isRunning);
  EXPECT_TRUE(story.biggunsNeedsLaxative);
  EXPECT_FALSE(request->exclamationMark) << "her mark over the cat is gone";
  EXPECT_FALSE(hero->CanDoStuff());
  const std::vector<SceneStep> asked = PlayThrough(*request, Pressing::WhenReady);
  EXPECT_EQ(
      SubtitlesOf(asked),
      (std::vector<std::string>{
          Text("Cutscene_MrBigguns_Meow"), Text("Cutscene_Ashcrondel_OhHeroThereYouAre"),
          Text("Cutscene_Ashcrondel_MrBiggunsManagedToKill"),
          Text("Cutscene_Ashcrondel_ButThenMrBiggunsAte"), Text("Cutscene_Ashcrondel_BadMrBigguns"),
          Text("Cutscene_MrBigguns_Meow"), Text("Cutscene_Ashcrondel_CouldYouAsk"),
          Lines("Cutscene_Ashcrondel_PleaseHurry",
                "Cutscene_Ashcrondel_ThisCageIsUncomfortable")}));
  RecordFrames("requestFrames", asked);
  harness().StepSeconds(1.5f);
  EXPECT_EQ(UI()->collectablesText->instructionsText->text(),
            Text("Cutscene_Instructions_ReturnHome"));
  EXPECT_TRUE(hero->CanDoStuff());
  harness().TapKey(gametest::kKeyE);
  harness().Step(5);
  EXPECT_FALSE(request->isRunning) << "the cat is inspected once";

  // Back with the old man's elixir, the hero talks to the cat and hands it over.
  story.heroHasLaxativeForBigguns = true;
  game::GiveLaxativeToBiggunsCC* handOver = MakeTheHandOver(cat);
  const engine::Vector3 catAt = cat.transform()->position();
  PressEAt(catAt + engine::Vector3(-1.0f, 0.5f, 0.0f));
  ASSERT_TRUE(handOver->isRunning) << "talking to the cat with the elixir in hand";
  const std::vector<SceneStep> handed = PlayThrough(*handOver, Pressing::WhenReady);
  RecordFrames("handOverFrames", handed);
  ASSERT_EQ(handed.size(), 9u);
  EXPECT_EQ(handed[3].subtitle, "") << "the throw";
  EXPECT_EQ(handed[8].subtitle, Text("Cutscene_Ashcrondel_OhNoNotAgain"));
  // The throw waits for nothing: a ready press goes on to her line at once, and the bottle's
  // end a second after the throw moves the scene on again, cutting her line short.
  EXPECT_LE(handed[4].frame - handed[3].frame, 2);
  EXPECT_NEAR(handed[5].frame - handed[3].frame, 60, 2);
  EXPECT_NEAR(handed[6].frame - handed[5].frame, 60, 2) << "the jump back";
  EXPECT_EQ(gametest::CountLive<game::Laxative>(harness()), 0);
  harness().StepSeconds(1.0f);
  EXPECT_NEAR(hero->transform()->position().x, catAt.x - 12.0f, 1.0f) << "he landed well back";

  // Under the black fade the cat became the boss, with the lady and the room's chests.
  EXPECT_FALSE(story.biggunsNeedsLaxative);
  EXPECT_FALSE(story.heroHasLaxativeForBigguns);
  EXPECT_EQ(gametest::CountLive<game::RhinoCatBoss>(harness()), 1);
  game::RhinoCatBoss* boss = nullptr;
  for (engine::GameObject* each : engine::GameObject::FindGameObjectsWithTag(game::tags::kBoss)) {
    if (auto* found = each->GetComponentInChildren<game::RhinoCatBoss>(true)) boss = found;
  }
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->ladyA.get(), request->ladyA.get());
  EXPECT_EQ(boss->treasureChests.size(),
            engine::GameObject::FindGameObjectsWithTag(game::tags::kTreasureChest).size());
  EXPECT_FALSE(boss->treasureChests.empty()) << "the boss-locked chest of the room";
  EXPECT_LT(boss->transform()->localScale().x, 0.0f) << "facing the hero on the left";
  EXPECT_EQ(handOver->mrBigguns->gameObject(), boss->gameObject());
  EXPECT_TRUE(hero->CanDoStuff());
  EXPECT_FALSE(hero->currentConversation);

  // Freed (the slain boss opens her cage), she lands; talking to her plays her farewell.
  boss->Slay();
  harness().StepSeconds(1.0f);
  game::QuestGiver& lady = *request->ladyA;
  lady.EscapeFromCage();
  harness().StepSeconds(1.5f);
  ASSERT_NE(lady.GetComponent<game::LadyAMournsBiggunsCC>(), nullptr);
  game::LadyAMournsBiggunsCC& farewell = *lady.GetComponent<game::LadyAMournsBiggunsCC>();
  hero->health = 1;
  const int eventsBefore = hero->eventsCompleted;
  PressEAt(lady.transform()->position() + engine::Vector3(-1.0f, 0.5f, 0.0f));
  ASSERT_TRUE(farewell.isRunning);
  EXPECT_EQ(hero->health, hero->maxHealth) << "she heals the party as she thanks them";
  const std::vector<SceneStep> farewellSteps = PlayThrough(farewell, Pressing::EveryFrame);
  EXPECT_EQ(SubtitlesOf(farewellSteps),
            (std::vector<std::string>{Text("LadyAshcrondel_ThankYouHero"),
                                      Text("LadyAshcrondel_HeDoesntUsually"),
                                      Text("LadyAshcrondel_CatsHaveMultipleLives"),
                                      Text("LadyAshcrondel_ImReturningToTownNow"), ""}));
  RecordFrames("farewellFrames", farewellSteps);
  harness().StepSeconds(1.0f);
  EXPECT_EQ(hero->eventsCompleted, eventsBefore + 1);
  EXPECT_TRUE(story.ladyAHasReturnedHomeFromCage);
  EXPECT_TRUE(story.showLadyA) << "the town places her again";
  EXPECT_EQ(gametest::CountLive<game::LadyAMournsBiggunsCC>(harness()), 0) << "she is gone";
  EXPECT_TRUE(hero->CanDoStuff());
  engine::Files::FinishPendingWrites();
  bool rescued = false;
  for (const auto& each : game::FileLoader::GetSavedLocalAchievements().earnedAchievements) {
    rescued |= each.title == "Rescue Lady Ashcrondel";
  }
  EXPECT_TRUE(rescued);
}

// The slain boss leaves keys; E at her cage with none only refuses, with one it is spent and
// she drops out, ready for her farewell.
TEST_F(GiveLaxativeToBiggunsCCTest, AKeyAtHerCageFreesTheLady) {
  game::LevelCreator& lc = EnterStoryRoom("set room kidnapping");
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  ASSERT_TRUE(Console().RunCommand("spawn boss rhinocat"));
  harness().Step(1);
  auto* boss = lc.currentLevelContainer->GetComponentInChildren<game::RhinoCatBoss>();
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(boss->ladyA);
  game::QuestGiver& lady = *boss->ladyA;
  boss->Slay();
  harness().StepSeconds(1.0f);
  ASSERT_TRUE(lady.cageUnlockTrigger->activeSelf()) << "his death opens the way to her lock";
  game::Hero* hero = Hero1();
  const engine::Vector3 lock = lady.cageUnlockTrigger->transform()->position();

  const game::HomeTownManager& story = *UI()->homeTownManager;
  for (int keys : {0, 1}) {
    hero->smallKeys = keys;
    for (int tries = 0; tries < 10 && !story.ladyAHasEscapedFromCage; ++tries) {
      PutHeroAt(lock);
      harness().TapKey(gametest::kKeyE);
    }
    EXPECT_EQ(story.ladyAHasEscapedFromCage, keys == 1) << keys << " keys";
  }
  harness().StepSeconds(1.5f);
  EXPECT_NE(lady.GetComponent<game::LadyAMournsBiggunsCC>(), nullptr) << "landed, she waits";
  EXPECT_EQ(hero->smallKeys, 0) << "the key is spent";
  EXPECT_FALSE(lady.cageUnlockTrigger->activeSelf());
}

}  // namespace
