/*
 * Sends achievement messages to the game's receiver and follows them through three places: the
 * saved local list, the banner on screen and the calls recorded by the platform services. An
 * achievement is earned locally once, while each sending is reported to the platform. Further
 * tests cover runs that may earn nothing, the queue of leaderboard scores, and a builder that
 * collects imported achievements. Files are read back from disk, so pending writes must be
 * finished first where a test depends on them.
 */
#include "game/progression/LocalAchievementManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/PlatformServices.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIText.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "game/progression/AchievementHelper.h"
#include "game/progression/LeaderboardSubmissionHelper.h"
#include "game/progression/LocalAchievementBanner.h"
#include "game/progression/SavedLocalAchievementsBuilder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::LocalAchievementBanner;
using game::LocalAchievementManager;

constexpr int64_t kWhen = 1700000123;

class LocalAchievementManagerTest : public gametest::GameSceneTest {
 protected:
  // Separate from SetUp so that a test can set the clock before the scene exists.
  void Start() {
    StartGameScene();
    harness().Step(1);
  }
  static LocalAchievementManager& Manager() { return *LocalAchievementManager::Get(); }
  static LocalAchievementBanner& Banner() { return *Manager().banner; }
  static engine::GameObject& Receiver() { return *UI()->achievementHelper; }
  // The title must be one from the list, spelled exactly, because the found entry is dereferenced
  // directly.
  static const game::LocalAchievement& Find(const std::string& title) {
    const auto& all = Manager().achievements;
    return *std::find_if(all.begin(), all.end(),
                         [&](const game::LocalAchievement& a) { return a.title == title; });
  }
  // Filters the recorded service calls down to progress reports and keeps their order. Repeats
  // stay in, which is what lets a test see a message that was reported twice.
  static std::vector<std::string> Reported() {
    std::vector<std::string> ids;
    for (const auto& call : engine::PlatformServices::calls()) {
      if (call.call == "ReportProgress") ids.push_back(call.id);
    }
    return ids;
  }
};

TEST_F(LocalAchievementManagerTest, ReachingRoomTenEarnsItWithItsBannerAndTheNextStartStillHasIt) {
  harness().SetWallClock(kWhen);
  Start();
  game::LevelCreator& levelCreator = BuildTheTown();
  ASSERT_EQ(Manager().achievements.size(), 28u);
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 0);

  // The reveal of the eleventh room made is room 10.
  levelCreator.roomsClearedInPreviousGame = 11 - static_cast<int>(levelCreator.roomsCreated.size());
  // The starting count fills up whatever the town has already made. With 3 rooms created it is 8,
  // so the sum is 11 whatever the number of rooms in the town.
  levelCreator.RevealRoom();
  EXPECT_TRUE(harness().LogContains("Setting ReachRoom10 achievement"));
  EXPECT_TRUE(harness().LogContains("Local achievement earned: Room 10"));
  EXPECT_EQ(Reported(), std::vector<std::string>{"ReachRoom10"});
  // Not an equality, since the clock may have moved on by the time the room is revealed.
  EXPECT_GE(Find("Room 10").timeAchieved, static_cast<double>(kWhen));
  EXPECT_EQ(Banner().phase, 0);
  EXPECT_TRUE(Banner().gameObject()->activeSelf());
  const std::string title =
      game::LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle("Room 10")[0];
  EXPECT_NE(Banner().text->text().find("<size=18>" + title + "</size>"), std::string::npos);

  // Slides in, holds, slides out, also while the game is paused.
  engine::Time::SetTimeScale(0.0f);
  // Phase 0 slides in, 1 holds, 2 slides out and -1 is idle. Reaching phase 1 with the time scale
  // at zero shows that the banner does not run on scaled time.
  harness().StepSeconds(Banner().slideDuration + 0.1f);
  EXPECT_EQ(Banner().phase, 1);
  EXPECT_FLOAT_EQ(Banner().rectTransform->anchoredPosition().y, LocalAchievementBanner::kShownY);
  // Holding and sliding out are waited for together, with 0.2 s to spare for frames that do not
  // end exactly on a phase.
  harness().StepSeconds(Banner().displayDuration + Banner().slideDuration + 0.2f);
  EXPECT_EQ(Banner().phase, -1);
  EXPECT_FALSE(Banner().gameObject()->activeSelf());
  engine::Time::SetTimeScale(1.0f);

  // The speed-run time waits in the queue: no leaderboard service is signed in.
  const auto& queued = game::LeaderboardSubmissionHelper::Get()->scoresToSubmit;
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].leaderboardIndex, 1);

  engine::testing::HarnessOptions options = Options();
  // The second harness gets the first one's data folder, so it stands for a new start of the game
  // that finds the files left behind.
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  next.Step(1);
  LocalAchievementManager* again = nullptr;
  // The manager is looked up by its tag within the new scene, so that the checks concern this one
  // and not the manager used above.
  for (engine::GameObject* go :
       engine::GameObject::FindGameObjectsWithTag(game::tags::kLocalAchievementManager)) {
    again = go->GetComponent<LocalAchievementManager>();
  }
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetNumberOfAchievementsEarned(), 1);
  const auto& all = again->achievements;
  const auto room10 = std::find_if(
      all.begin(), all.end(), [](const game::LocalAchievement& a) { return a.title == "Room 10"; });
  ASSERT_NE(room10, all.end());
  EXPECT_GE(room10->timeAchieved, static_cast<double>(kWhen));
  // Loading an earned achievement must not announce it again, so the banner stays idle.
  EXPECT_EQ(again->banner->phase, -1);
}

TEST_F(LocalAchievementManagerTest, EarnedOnceThoughSentTwiceAndQueuedBannersHoldOneAfterAnother) {
  Start();
  // Sent twice on purpose: the platform gets both, but the list, the log and the file each count
  // it once.
  Receiver().SendMessage("LegendaryWeaponry");
  Receiver().SendMessage("LegendaryWeaponry");
  Receiver().SendMessage("MmmTasty");
  Receiver().SendMessage("HealPlease");
  // The saved list is read from disk below, so the writes must have landed before that.
  engine::Files::FinishPendingWrites();
  // Four messages, three writes: the repeated one changes nothing and is not saved again.
  EXPECT_EQ(harness().LogCount("Local achievements written to: "), 3u);
  EXPECT_EQ(harness().LogCount("Local achievement earned: Legendary Weaponry"), 1u);
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 3);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"LegendaryWeaponry", "LegendaryWeaponry",
                                                  "MmmTasty", "HealPlease"}));
  const std::vector<game::SavedLocalAchievement> saved =
      game::FileLoader::GetSavedLocalAchievements().earnedAchievements;
  ASSERT_EQ(saved.size(), 3u);
  // In the list's order, not the order earned.
  EXPECT_EQ(saved[0].title, "Mmm, Tasty");
  EXPECT_EQ(saved[1].title, "Heal Please");
  EXPECT_EQ(saved[2].title, "Legendary Weaponry");

  const auto shows = [&](const char* title) {
    const std::string shown =
        game::LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(title)[0];
    return Banner().text->text().find(shown) != std::string::npos;
  };
  EXPECT_TRUE(shows("Legendary Weaponry"));
  // By now the first banner has had its full time and the second has taken over directly. Phase 1
  // with the new text shows that the text changes while the banner stays in place, with no sliding
  // in between.
  harness().StepSeconds(Banner().slideDuration + Banner().displayDuration + 0.1f);
  EXPECT_EQ(Banner().phase, 1);
  EXPECT_TRUE(shows("Mmm, Tasty"));
  harness().StepSeconds(Banner().displayDuration);
  EXPECT_EQ(Banner().phase, 1);
  EXPECT_TRUE(shows("Heal Please"));
  // With nothing left in the queue the hold ends in sliding out.
  harness().StepSeconds(Banner().displayDuration + 0.1f);
  EXPECT_EQ(Banner().phase, 2);

  // Earned while sliding out: in again from the top.
  Receiver().SendMessage("HydraSlain");
  EXPECT_EQ(Banner().phase, 0);
  // Back at the hidden position, so the new banner starts its slide from the beginning and not
  // from where the old one was.
  EXPECT_FLOAT_EQ(Banner().rectTransform->anchoredPosition().y, LocalAchievementBanner::kHiddenY);
}

TEST_F(LocalAchievementManagerTest, AChallengeRunEarnsNothingAndUnknownTitlesAreIgnored) {
  Start();
  // An object with the tag is all that marks a challenge run, so a bare one does for the test.
  engine::GameObject::Create("ChallengeMarker")->SetTag(game::tags::kChallengeModeIsActive);
  for (const game::AchievementHelper::Achievement& a : game::AchievementHelper::All()) {
    Receiver().SendMessage(a.method);
  }
  EXPECT_TRUE(Reported().empty());
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 0);
  // Lacks the comma of the real title "Mmm, Tasty". Titles are matched exactly, so this finds
  // nothing.
  Manager().EarnAchievementWithTitle("Mmm Tasty");
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 0);
  EXPECT_EQ(Banner().phase, -1);
}

TEST_F(LocalAchievementManagerTest, ARunWithTheConsolesCheatsEarnsNothing) {
  Start();
  game::DevConsole* console = UI()->devConsole.get();
  ASSERT_NE(console, nullptr);
  // Checked first because the next line switches this object on; its being active is what marks
  // the run as a cheated one.
  ASSERT_NE(console->cheatLines.get(), nullptr);
  console->cheatLines->SetActive(true);
  Receiver().SendMessage("HydraSlain");
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 0);
  // No file may appear either, since an entry on disk would count as earned at the next start.
  EXPECT_FALSE(engine::Files::Exists(
      game::FileLoader::CurrentPath(game::FileLoader::LocalAchievementsRecordPart)));
}

TEST_F(LocalAchievementManagerTest, EveryAchievementMessageEarnsItsTitleAndReportsItsPlatformId) {
  Start();
  // Each message is checked right after it is sent, so the last report belongs to it and a wrong
  // pairing is named by its own method.
  for (const game::AchievementHelper::Achievement& a : game::AchievementHelper::All()) {
    Receiver().SendMessage(a.method);
    EXPECT_TRUE(Find(a.title).IsEarned()) << a.method;
    EXPECT_EQ(Reported().back(), a.platformId) << a.method;
  }
  EXPECT_EQ(Manager().GetNumberOfAchievementsEarned(), 28);
  // The message for room 10 is logged just once, so no other message in the table is handled as if
  // it were that one.
  EXPECT_EQ(harness().LogCount("Setting ReachRoom10 achievement"), 1u);
  EXPECT_FALSE(harness().LogContains("ERROR: No achievement title is cased for"));
}

TEST_F(LocalAchievementManagerTest, ScoresWaitInTheQueueInOrderOfArrival) {
  Start();
  Receiver().SendMessage("SubmitScoreToStandardLeaderboard", 12);
  Receiver().SendMessage("SubmitScoreToMonthlyLeaderboard", 12);
  // One message gives two entries: score 20 on board 8 and score 350 on board 29. Three messages
  // therefore make four waiting scores.
  Receiver().SendMessage("SubmitScoreToChallengeLeaderboard", std::vector<int>{8, 20, 350});
  harness().Step(3);
  const auto& queued = game::LeaderboardSubmissionHelper::Get()->scoresToSubmit;
  ASSERT_EQ(queued.size(), 4u);
  // The two arrays are read in parallel with the queue, so they must keep the order of sending.
  const int boards[] = {0, 7, 8, 29};
  const int scores[] = {12, 12, 20, 350};
  for (size_t i = 0; i < queued.size(); ++i) {
    EXPECT_EQ(queued[i].leaderboardIndex, boards[i]);
    EXPECT_EQ(queued[i].score, scores[i]);
  }
  EXPECT_TRUE(harness().LogContains("Queued score 350 for leaderboard 29 (4 waiting)"));
}

}  // namespace

namespace {

TEST(SavedLocalAchievementsBuilderTest, AnImportCollectsTitleAndTimePairsAndRefusesOthers) {
  engine::testing::Harness harness;
  // The builder needs nothing of the game, so a scene with just this one object is registered.
  // That has to happen before it is started by name.
  harness.engine().scenes().Register("Import", [] {
    engine::GameObject::Create("SavedOldgenMessageHandler")
        ->AddComponent<game::SavedLocalAchievementsBuilder>();
  });
  harness.StartScene("Import");
  game::SavedLocalAchievementsBuilder* builder = game::SavedLocalAchievementsBuilder::Global.get();
  ASSERT_NE(builder, nullptr);
  // Opens the empty collection that the pairs are then added to, so it comes before the first of
  // them.
  builder->CreateNewSavedLocalAchievements();
  builder->AddEarnedAchievement({std::string("Mmm, Tasty"), 1500000000.0});
  // The same kinds of values in the wrong order, time before title. The pair must be refused,
  // which leaves a single entry below.
  builder->AddEarnedAchievement({1500000000.0, std::string("Room 10")});
  EXPECT_TRUE(harness.LogContains("Created new SavedLocalAchievements."));
  EXPECT_TRUE(harness.LogContains("Added earned achievement Mmm, Tasty"));
  ASSERT_EQ(builder->savedLocalAchievements->earnedAchievements.size(), 1u);
  EXPECT_EQ(builder->savedLocalAchievements->earnedAchievements[0].timeAchieved, 1500000000.0);
}

}  // namespace
