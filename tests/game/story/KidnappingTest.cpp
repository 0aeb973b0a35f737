// The kidnapping room played as a player meets it: walk up to the lady, read the scene, and
// find her gone and caged.
#include "game/story/Kidnapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/progression/Punisher.h"
#include "game/story/KidnappingThrashing.h"
#include "game/story/KidnappingTrigger.h"
#include "game/story/NPC.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "tests/game/story/StorySceneFixture.h"

namespace {

using gametest::Pressing;
using gametest::SceneStep;

struct KidnappingCase {
  const char* name;
  Pressing pressing;
  bool noHealingPunishment;
};

class KidnappingTest : public gametest::StorySceneTest,
                       public ::testing::WithParamInterface<KidnappingCase> {};

TEST_P(KidnappingTest, TheLeaperCarriesTheLadyOffAndTheCatFollowsWhileEveryHeroIsHeld) {
  const KidnappingCase& c = GetParam();
  game::LevelCreator& lc = EnterStoryRoom("set room kidnapping");
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::KidnappingRoom);
  auto* scene = lc.currentLevelContainer->GetComponentInChildren<game::Kidnapping>(true);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->ladyA && scene->mrBigguns && scene->trigger);
  UI()->punisher->finalPunishments.areEnabled = c.noHealingPunishment;
  UI()->punisher->finalPunishments.noHealingFromLadyAshcrondel = c.noHealingPunishment;
  game::HomeTownManager& story = *UI()->homeTownManager;
  EXPECT_FALSE(story.showLadyA) << "the town no longer shows her";
  EXPECT_FALSE(story.ladyAIsCaged);

  // Walk up to her from the left, hurt.
  game::Hero* hero = Hero1();
  hero->health = hero->maxHealth / 2;
  const engine::Vector3 lady = scene->ladyA->transform()->position();
  PutHeroAt(lady + engine::Vector3(-5.0f, 0.5f, 0.0f));
  harness().KeyDown(gametest::kKeyD);
  for (int frame = 0; frame < 300 && !scene->isRunning; ++frame) harness().Step(1);
  harness().KeyUp(gametest::kKeyD);
  ASSERT_TRUE(scene->isRunning) << "walking into her circle starts the scene";
  EXPECT_EQ(hero->health == hero->maxHealth, !c.noHealingPunishment);
  EXPECT_FALSE(hero->CanDoStuff());
  ASSERT_TRUE(scene->leaper);
  game::Leaper& leaper = *scene->leaper;
  EXPECT_FALSE(leaper.enabled());
  EXPECT_FALSE(leaper.monster->enabled()) << "no monster of the room while it acts";
  harness().Step(1);
  EXPECT_EQ(leaper.GetComponent<game::MonsterIsPatrolling>(), nullptr);
  EXPECT_NEAR(leaper.transform()->position().x, scene->trigger->transform()->position().x + 13.0f,
              0.5f)
      << "it comes from the right";

  harness().StepSeconds(1.2f);
  Shoot("kidnapping-hello.png");
  // Step 1 ends when the leaper reaches her; steps 5 and 9 on their timers; the rest on presses.
  const std::vector<SceneStep> steps = PlayThrough(*scene, c.pressing);
  ASSERT_EQ(steps.size(), 10u);
  const std::vector<std::string> lines = {
      Lines("Cutscene_Ashcrondel_HelloHero", "Cutscene_Ashcrondel_ImTakingMrBiggunsForAWalk"),
      Text("Cutscene_Ashcrondel_Um"),
      Lines("Cutscene_Leaper_AhLadyAshcrondel", "Cutscene_Leaper_ComeHereMyPretty"),
      Lines("Cutscene_Leaper_HaHaHa", "Cutscene_Leaper_FeelTheWrathOfTheImmobilisingCutscene"),
      Lines("Cutscene_Ashcrondel_Help", "Cutscene_Ashcrondel_HelpMeHero"),
      "",
      Text("Cutscene_MrBigguns_Meow1"),
      Text("Cutscene_MrBigguns_Meow2"),
      Text("Cutscene_MrBigguns_Meow3"),
      ""};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].sequence, static_cast<int>(i));
    EXPECT_EQ(steps[i].subtitle, lines[i]) << "step " << i;
  }
  RecordFrames("stepFrames", steps);
  // The getaway and the cat's leap last their timers, however hard the key is hammered.
  EXPECT_NEAR(steps[6].frame - steps[5].frame, 1.5f * 60.0f, 3.0f);
  EXPECT_GE(steps[2].frame - steps[1].frame, 60) << "the leaper's walk takes its time";

  harness().StepSeconds(1.0f);
  EXPECT_TRUE(story.ladyAIsCaged);
  EXPECT_FALSE(scene->leaper) << "the kidnapper is gone with her";
  EXPECT_FALSE(scene->ladyA);
  EXPECT_FALSE(scene->mrBigguns);
  EXPECT_FALSE(hero->cutsceneController);
  EXPECT_TRUE(hero->CanDoStuff()) << "play goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Players, KidnappingTest,
    ::testing::Values(KidnappingCase{"PressingWhenReady", Pressing::WhenReady, false},
                      KidnappingCase{"HammeringTheKeyUnderNoHealing", Pressing::EveryFrame, true}),
    [](const ::testing::TestParamInfo<KidnappingCase>& info) { return info.param.name; });

// How far the run got past the kidnapping room before the game was closed, and whether the
// resumed run still has the kidnapping ahead of it.
struct ResumeCase {
  const char* name;
  int roomsEnteredAfterTheKidnapping;
  bool kidnappingStillAhead;
  // The rooms the saved run had behind it when it was written.
  int roomsCleared;
};

class KidnappingResumeTest : public gametest::StorySceneTest,
                             public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(KidnappingResumeTest, AResumedRunContinuesTheStoryWhereTheLastSaveLeftIt) {
  const ResumeCase& c = GetParam();
  game::LevelCreator& lc = EnterStoryRoom("set room kidnapping");
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::KidnappingRoom);
  // The save is made at the room's first frame, once it shows.
  harness().StepSeconds(1.0f);
  engine::Files::FinishPendingWrites();
  EXPECT_TRUE(harness().LogContains("SavedGame written to: ")) << "saved as the room began";
  for (int i = 0; i < c.roomsEnteredAfterTheKidnapping; ++i) {
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
    harness().StepSeconds(1.0f);
  }
  engine::Files::FinishPendingWrites();

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  game::LevelCreator& resumed = gametest::BuildTheTown(next);
  next.Step(1);
  ASSERT_TRUE(next.LogContains("SavedGame loaded okay."));
  bool inPool = false;
  for (const auto& sequence : resumed.roomSequences) {
    inPool |= sequence && sequence->gameObject()->name() == "KidnappingRoomSequence";
  }
  EXPECT_EQ(inPool, c.kidnappingStillAhead);
  bool finaleInPool = false;
  for (const auto& sequence : resumed.roomSequences) {
    finaleInPool |= sequence && sequence->gameObject()->name() == "FinaleRoomSequence";
  }
  EXPECT_EQ(finaleInPool, !c.kidnappingStillAhead)
      << "past the kidnapping the lady is home, and the story's end lies ahead";
  EXPECT_EQ(resumed.roomsClearedInPreviousGame, c.roomsCleared) << "which save was the last";
  const game::HomeTownManager& story = *UI()->homeTownManager;
  ASSERT_TRUE(story.mrBigguns && story.ladyA);
  EXPECT_EQ(story.mrBigguns->gameObject()->activeSelf(), c.kidnappingStillAhead)
      << "the cat waits in town until he has followed the kidnapper";
  EXPECT_TRUE(story.ladyA->gameObject()->activeSelf());
  EXPECT_FALSE(story.ladyAIsCaged) << "the story's flags start afresh with the game";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, KidnappingResumeTest,
    ::testing::Values(
        // No save is made as the room after the kidnapping begins: the last one is from before.
        ResumeCase{"ClosedInTheCageRoom", 1, true, 1},
        // The room after the cage room saves the sequence as done.
        ResumeCase{"ClosedAfterTheCageRoom", 2, false, 3}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return info.param.name; });

}  // namespace
