/*
 * Follows the death screen from the last hero's fall through its pages, and checks what happens
 * around it: the saved run is deleted, the score is written and the leaderboard entries are
 * queued. A press counts only once the page has had its time, so the tests alternate waiting and
 * pressing, and phase tells how far the screen has come: 1 for the results, 2 for the score table,
 * 3 for the page after it. The counter timesShown is static and outlives a scene, so it is
 * compared with its value before the death and never with a fixed number.
 */
#include "game/progression/YouHaveDied.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/LeaderboardSubmissionHelper.h"
#include "game/savedrun/GameSaver.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::YouHaveDied;

class YouHaveDiedTest : public gametest::GameSceneTest {
 protected:
  // Looked up on each call, so it gives the current scene's screen even after a test has started
  // the scene again.
  YouHaveDied& Screen() { return *game::MyUI::GetUI()->youHaveDied; }
  // Sets health directly, without a blow; the frames after it let the game notice the death and
  // react.
  void Kill(game::Hero& hero) {
    hero.health = 0;
    harness().Step(3);
  }
  void Press() {
    harness().TapKey(engine::KeyCode::Space);
    harness().Step(2);
  }
};

TEST_F(YouHaveDiedTest, LastHeroDeathShowsScreenRevealsResultsAndSavesScore) {
  StartGameScene();
  BuildTheTown();
  game::Hero& hero = *game::Hero::GetHero();
  // A saved run has to exist first, or its absence after the death would prove nothing.
  game::GameSaver::global->SaveGame();
  const std::string saved = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1));
  ASSERT_TRUE(engine::Files::Exists(saved));
  // Three different values, so that a mix-up between the fields would show; 1234 also tests the
  // thousands comma.
  hero.stats->soulsEarned = 1234;
  hero.stats->enemiesSlain = 12;
  hero.eventsCompleted = 3;
  const int shownBefore = YouHaveDied::timesShown;

  ASSERT_FALSE(Screen().gameObject()->activeSelf());
  Kill(hero);
  EXPECT_EQ(YouHaveDied::timesShown, shownBefore + 1);
  EXPECT_TRUE(Screen().gameObject()->activeInHierarchy());
  EXPECT_EQ(Screen().youHaveDiedTextComponent->text(),
            game::LanguageManager::GetString("YouHaveDied_YouHaveDied"));
  EXPECT_TRUE(game::MyUI::GetUI()->combatLog->isLocked);
  EXPECT_FALSE(engine::Files::Exists(saved));

  // Presses in the first two seconds are not taken.
  Press();
  EXPECT_FALSE(Screen().roomsCleared->gameObject()->activeSelf());
  // Just past the two seconds in which presses are ignored.
  harness().StepSeconds(2.1f);
  Press();
  EXPECT_TRUE(Screen().roomsCleared->gameObject()->activeSelf());
  // The results come one by one: rooms right after the press, souls within a quarter of a second,
  // enemies later still.
  EXPECT_FALSE(Screen().soulsAcquired->gameObject()->activeSelf());
  harness().StepSeconds(0.25f);
  EXPECT_TRUE(Screen().soulsAcquired->gameObject()->activeSelf());
  EXPECT_FALSE(Screen().enemiesSlain->gameObject()->activeSelf());
  harness().StepSeconds(1.5f);
  EXPECT_TRUE(Screen().punishmentsActivated->gameObject()->activeSelf());
  EXPECT_EQ(Screen().phase, 1);
  // Two spaces part label and number, and 1234 is shown as 1,234.
  EXPECT_EQ(Screen().soulsAcquired->text(),
            game::LanguageManager::GetString("YouHaveDied_SoulsAcquired") + "  1,234");
  EXPECT_EQ(Screen().enemiesSlain->text(),
            game::LanguageManager::GetString("YouHaveDied_EnemiesSlain") + "  12");
  EXPECT_EQ(Screen().roomsCleared->text(),
            game::LanguageManager::GetString("YouHaveDied_RoomsCleared") + "  0");

  // Read back from disk, so this shows the score was really written and not just held in memory.
  const game::HighScoreList list = game::FileLoader::GetHighScoreList(0, game::DataLocation::Disk);
  ASSERT_EQ(list.highScores.size(), 1u);
  EXPECT_EQ(list.highScores[0].soulsAcquired, 1234);
  EXPECT_EQ(list.highScores[0].enemiesSlain, 12);
  EXPECT_EQ(list.highScores[0].eventsCompleted, 3);

  // A further press calls up the table; the screen is still shown only once.
  Press();
  EXPECT_EQ(Screen().phase, 2);
  EXPECT_EQ(YouHaveDied::timesShown, shownBefore + 1);
}

// Every page that waits for a press says which key goes on, as the score table does, and
// says nothing while the results are still coming.
TEST_F(YouHaveDiedTest, EachWaitingPageNamesItsKey) {
  StartGameScene();
  BuildTheTown();
  Kill(*game::Hero::GetHero());
  engine::ScreenText* hint = Screen().continueHint.get();
  ASSERT_NE(hint, nullptr);
  // Asks for the whole hierarchy, so a hint hidden by its parent counts as hidden too.
  const auto shown = [hint] { return hint->gameObject()->activeInHierarchy(); };
  EXPECT_FALSE(shown()) << "no press is taken yet";
  harness().StepSeconds(2.1f);
  ASSERT_TRUE(shown()) << "the title waits for a press";
  EXPECT_EQ(hint->text(), "Press <color=#00deff>Space</color> to continue.");

  Press();
  EXPECT_FALSE(shown()) << "the results are coming";
  harness().StepSeconds(1.8f);
  ASSERT_EQ(Screen().phase, 1);
  EXPECT_TRUE(shown()) << "the results wait for a press";
  const engine::Rect last = Screen().punishmentsActivated->GetScreenRect();
  const engine::Rect own = hint->GetScreenRect();
  // Screen y grows upwards here, so the hint's top edge must lie under the bottom of the last
  // line. With that line at y 100, a hint at 60 and 30 high ends at 90 and passes; one 45 high
  // ends at 105 and fails.
  EXPECT_LT(own.y + own.height, last.y) << "below the last result, not over it";

  Press();
  EXPECT_FALSE(shown()) << "the score table says it for itself";
  EXPECT_TRUE(game::MyUI::GetUI()->highScoresGUI->quickRestart->gameObject()->activeInHierarchy());
}

TEST_F(YouHaveDiedTest, CoopScreenWaitsForTheLastHero) {
  // Comes before the scene starts, so that the scene is set up with two heroes.
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  BuildTheTown();
  const auto& heroes = game::GameInfo::global->heroes;
  ASSERT_EQ(heroes.size(), 2u);
  const int shownBefore = YouHaveDied::timesShown;
  Kill(*heroes[0]);
  EXPECT_EQ(YouHaveDied::timesShown, shownBefore);
  EXPECT_FALSE(Screen().gameObject()->activeSelf());
  Kill(*heroes[1]);
  EXPECT_EQ(YouHaveDied::timesShown, shownBefore + 1);
  EXPECT_TRUE(Screen().gameObject()->activeSelf());
}

// The run's rooms go to the store's boards when a store is there, a kitten keeps them off.
TEST_F(YouHaveDiedTest, TheNextGameHandsTheRunToTheLeaderboardQueue) {
  const struct {
    int kittens;
    size_t queued;
  } cases[] = {{0, 2}, {1, 0}};
  for (const auto& c : cases) {
    StartGameScene();
    game::LevelCreator& levelCreator = BuildTheTown();
    // An empty object is enough for the game to take the store as present.
    game::MyUI::GetUI()->steamManager = engine::GameObject::Create("SteamManager");
    // Fixes the sum of earlier and current rooms at 6, however many the town has built: with one
    // room created, 5 are set here. The score expected below is then 4 in any case.
    levelCreator.roomsClearedInPreviousGame =
        6 - static_cast<int>(levelCreator.roomsCreated.size());
    game::Hero& hero = *game::Hero::GetHero();
    hero.kittensSacrificed = c.kittens;
    // The queue may already hold entries, so only its growth is judged, and new entries are read
    // from this index on.
    const size_t before = game::LeaderboardSubmissionHelper::Get()->scoresToSubmit.size();
    Kill(hero);
    harness().StepSeconds(2.1f);
    Press();
    harness().StepSeconds(2.0f);
    Press();
    harness().StepSeconds(2.0f);
    ASSERT_EQ(Screen().phase, 3);
    // This press leaves the screen for the next game, and the entries are queued on the way.
    Press();
    const auto& queued = game::LeaderboardSubmissionHelper::Get()->scoresToSubmit;
    // Fatal, because the lines below index the new entries.
    ASSERT_EQ(queued.size() - before, c.queued) << c.kittens;
    if (c.queued == 0) continue;
    EXPECT_EQ(queued[before].leaderboardIndex, 0);
    EXPECT_EQ(queued[before].score, 4);
    EXPECT_EQ(queued[before + 1].leaderboardIndex, 7);
    EXPECT_TRUE(harness().LogContains("Telling submitter to submit"));
  }
}

// Needs no scene, as the formatting is a static function. The labels come from the language table,
// so the test does not depend on their wording.
TEST(YouHaveDiedTimePlayed, MinutesAndSecondsWithoutHours) {
  using game::LanguageManager;
  const std::string minute = LanguageManager::GetString("YouHaveDied_Minute");
  const std::string minutes = LanguageManager::GetString("YouHaveDied_Minutes");
  const std::string second = LanguageManager::GetString("YouHaveDied_Second");
  const std::string seconds = LanguageManager::GetString("YouHaveDied_Seconds");
  // Under a minute the minutes are left out, but zero seconds are still shown. Each unit picks its
  // own singular, so 61 reads one minute, one second, and 7500 seconds stay 125 minutes.
  const struct {
    int played;
    std::string shown;
  } cases[] = {
      {59, "59 " + seconds},
      {60, "1 " + minute + ", 0 " + seconds},
      {61, "1 " + minute + ", 1 " + second},
      {125 * 60, "125 " + minutes + ", 0 " + seconds},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YouHaveDied::FormatTimePlayed(c.played), c.shown) << c.played;
  }
}

}  // namespace
