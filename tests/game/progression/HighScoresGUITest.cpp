/*
 * Drives the high score table from the two ways it comes up: through the death screen, and through
 * a direct call during play. The tests set up a hero or a list file on disk, let frames run or
 * press keys, and then read the text, colours and active flags of the rows. Lists are stored per
 * kittens count, so what one test writes for a count is what the table later loads for that page.
 * The table caches what it has read, which makes the order of writing, showing and clearing
 * matter.
 */
#include "game/progression/HighScoresGUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenScaler.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoreRow.h"
#include "game/progression/YouHaveDied.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::HighScoresGUI;

// 2019-03-07 12:00, pinned as local time.
constexpr int64_t kMarch7th2019 = 1551960000;

// The accessors go through UI() on each call instead of keeping a pointer, because one test starts
// a fresh scene halfway and needs the new scene's table and death screen.
class HighScoresGUITest : public gametest::GameSceneTest {
 protected:
  HighScoresGUI& Table() { return *UI()->highScoresGUI; }
  game::YouHaveDied& DeathScreen() { return *UI()->youHaveDied; }
  // Ranks count from 1 as on screen, so rank 1 is index 0. Asking for a rank outside the list
  // makes at() throw instead of reading past the end.
  game::HighScoreRow& Row(int rank) {
    return *Table().highScoreRows.at(static_cast<size_t>(rank - 1));
  }
  // Runs two frames after the tap, so that callers can check its result at once.
  void Press(int key = engine::KeyCode::Space) {
    harness().TapKey(key);
    harness().Step(2);
  }
  // From the death to the table slid in, one press per step.
  void DieAndCallUpTheTable(game::Hero& hero) {
    // Setting health to zero is the whole death; the following frames have to notice it. The waits
    // let each stage of the death screen finish before the next press, and the phase checks (1,
    // then 3) tell a mistimed press from a wrong table. Both checks are fatal ones, which gtest
    // allows just in functions returning void.
    hero.health = 0;
    harness().Step(3);
    harness().StepSeconds(2.1f);
    Press();
    harness().StepSeconds(2.0f);
    ASSERT_EQ(DeathScreen().phase, 1);
    Press();
    harness().StepSeconds(2.0f);
    ASSERT_EQ(DeathScreen().phase, 3);
  }
  // The month comes from the language manager, so the expected text follows the loaded language
  // instead of a fixed English word.
  static std::string March7th() {
    return "7 " + game::LanguageManager::GetString("Date_Mar") + " '19";
  }
  // Scores are written best first: 50 rooms, then 49, and so on, each one second longer than the
  // one before. With 11 scores rank 10 holds 50 - 9 = 41 rooms and the eleventh, with 40, is the
  // one that finds no row. The file path depends on the kittens count, so a list replaces just the
  // one of the same count.
  static void WriteList(int kittens, int scores) {
    game::HighScoreList list;
    list.kittensSacrificed = kittens;
    for (int i = 0; i < scores; ++i) {
      game::HighScore s;
      s.roomsCleared = 50 - i;
      s.secondsPlayed = 3725 + i;
      s.soulsAcquired = 12345;
      list.highScores.push_back(s);
    }
    game::SaveLoad::SaveFile(
        game::FileLoader::CurrentPath(game::FileLoader::HighScoreListRecordPart(kittens)),
        ToValue(list));
  }
};

TEST_F(HighScoresGUITest, DeathShowsTheRunInTheTableAndABetterSecondRunRanksAboveIt) {
  // The clock is pinned before the scene starts, because the date in the row comes from the moment
  // of the death.
  harness().SetWallClock(kMarch7th2019);
  StartGameScene();
  BuildTheTown();
  game::Hero* hero = game::Hero::GetHero();
  hero->stats->soulsEarned = 1234;
  DieAndCallUpTheTable(*hero);

  ASSERT_TRUE(Table().gameObject()->activeInHierarchy());
  // Ten rows exist even though one run is stored. The unused ones keep their rank, such as "10.",
  // and leave their other texts blank.
  ASSERT_EQ(Table().highScoreRows.size(), 10u);
  EXPECT_EQ(Table().rowToHighlight, 1);
  EXPECT_EQ(Row(1).roomsCleared->text(), "0");
  EXPECT_EQ(Row(1).soulsAcquired->text(), "1,234");
  EXPECT_EQ(Row(1).dateAchieved->text(), March7th());
  EXPECT_EQ(Row(1).GetComponent<engine::ScreenText>()->color(), Table().highlightColor);
  EXPECT_EQ(Row(2).roomsCleared->text(), "");
  EXPECT_EQ(Row(10).GetComponent<engine::ScreenText>()->text(), "10.");
  // The death screen keeps the table up.
  Press(engine::KeyCode::Escape);
  EXPECT_TRUE(Table().gameObject()->activeSelf());

  // Any press but the quick restart starts the next run: a fresh scene and a fresh table.
  Press();
  harness().StepSeconds(3.0f);
  game::LevelCreator& levelCreator = BuildTheTown();
  // Proves that the press really led to a new scene; without it the checks below could be reading
  // the old table.
  ASSERT_FALSE(DeathScreen().gameObject()->activeSelf());
  EXPECT_EQ(Table().rowToHighlight, -1);
  // The first run ended with 0 rooms, so a starting count of 4 is enough for this run to rank
  // above it. The checks then compare with the stored number instead of a literal one.
  levelCreator.roomsClearedInPreviousGame = 4;
  DieAndCallUpTheTable(*game::Hero::GetHero());

  // Reads from disk, so this checks what was saved and not what the table holds in memory.
  const game::HighScoreList list = game::FileLoader::GetHighScoreList(0, game::DataLocation::Disk);
  ASSERT_EQ(list.highScores.size(), 2u);
  EXPECT_GT(list.highScores[0].roomsCleared, 0);
  EXPECT_EQ(list.highScores[1].roomsCleared, 0);
  EXPECT_EQ(Table().rowToHighlight, 1);
  EXPECT_EQ(Row(1).roomsCleared->text(), std::to_string(list.highScores[0].roomsCleared));
  EXPECT_EQ(Row(1).roomsCleared->color(), Table().highlightColor);
  EXPECT_EQ(Row(2).roomsCleared->text(), "0");
  EXPECT_EQ(Row(2).roomsCleared->color(), engine::Color::white());
}

TEST_F(HighScoresGUITest, EachKittensCountHasItsOwnFileAndPageAndTheHighlightOnlyOnItsOwn) {
  StartGameScene();
  BuildTheTown();
  game::Hero* hero = game::Hero::GetHero();
  // Set before the death, since the count the hero has when he dies picks the file and the page.
  hero->kittensSacrificed = 3;
  DieAndCallUpTheTable(*hero);

  const auto exists = [](int k) {
    return engine::Files::Exists(
        game::FileLoader::CurrentPath(game::FileLoader::HighScoreListRecordPart(k)));
  };
  EXPECT_TRUE(exists(3));
  EXPECT_FALSE(exists(0));
  EXPECT_EQ(game::FileLoader::GetHighScoreList(3, game::DataLocation::Disk).kittensSacrificed, 3);
  EXPECT_EQ(Table().currentKittenNumber, 3);
  // The page line fades the other counts and leaves the current one plain: the 2 is wrapped in the
  // faded colour while the 3 after it has no tag.
  EXPECT_NE(Table().kittens->text().find("<color=" + Table().kittensFadedColor + ">2</color> 3 "),
            std::string::npos);
  EXPECT_EQ(Row(1).roomsCleared->color(), Table().highlightColor);

  // The presses build on each other, starting from page 3, so their order matters. Right leads to
  // 4 and the digit 9 jumps to 9. There D (A + 3) wraps forward to 0, A wraps back to 9, Left goes
  // to 8, and the digit 3 returns to the run's own page.
  const struct {
    int key;
    int page;
  } presses[] = {{engine::KeyCode::RightArrow, 4}, {engine::KeyCode::Alpha0 + 9, 9},
                 {engine::KeyCode::A + 3, 0},      {engine::KeyCode::A, 9},
                 {engine::KeyCode::LeftArrow, 8},  {engine::KeyCode::Alpha0 + 3, 3}};
  for (const auto& p : presses) {
    Press(p.key);
    EXPECT_EQ(Table().currentKittenNumber, p.page) << p.key;
    // Just page 3 has a stored run, with 0 rooms. On the other pages a blank first row shows that
    // no score was carried over from the page before.
    EXPECT_EQ(Row(1).roomsCleared->text(), p.page == 3 ? "0" : "") << p.page;
  }
  EXPECT_EQ(Row(1).roomsCleared->color(), Table().highlightColor);
}

TEST_F(HighScoresGUITest, OpenedDuringPlayItPausesShowsTenOfElevenAndClosesOnEscape) {
  StartGameScene();
  BuildTheTown();
  WriteList(0, 11);
  game::Hero* hero = game::Hero::GetHero();
  // Nobody has died here, so there is no fresh run to mark and the first row stays white further
  // down.
  Table().ShowHighScores(0, hero);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(UI()->prefabMaster->enabled());
  ASSERT_EQ(Table().highScoreRows.size(), 10u);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; minutes and seconds are padded to two
  // digits, the hour is not.
  EXPECT_EQ(Row(1).timePlayed->text(), "1:02:05");
  EXPECT_EQ(Row(1).soulsAcquired->text(), "12,345");
  EXPECT_EQ(Row(10).roomsCleared->text(), "41");
  EXPECT_EQ(Row(1).roomsCleared->color(), engine::Color::white());

  // Read once: a list written meanwhile shows only after the cache is cleared.
  WriteList(0, 2);
  Table().ShowHighScores(0, hero);
  EXPECT_EQ(Row(10).roomsCleared->text(), "41");
  // With the file gone and the cache cleared, the next read finds no list at all. The rows must
  // then go blank rather than keep the old scores.
  game::SaveLoad::DeleteFile(
      game::FileLoader::CurrentPath(game::FileLoader::HighScoreListRecordPart(0)));
  Table().ClearCache();
  Table().ShowHighScores(0, hero);
  EXPECT_EQ(Row(1).roomsCleared->text(), "");
  EXPECT_EQ(Row(1).GetComponent<engine::ScreenText>()->text(), "1.");

  // Closing has to undo both effects of opening: the stopped time and the disabled prefab master.
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(Table().gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(UI()->prefabMaster->enabled());
}

TEST_F(HighScoresGUITest, ASixHundredPixelScreenGetsTheCompactTableWithoutItsLastTwoRows) {
  StartGameScene();
  BuildTheTown();
  WriteList(0, 11);
  // The two heights sit on either side of the limit: 601 still gets the full table, 600 already
  // the compact one. The full one runs first, so the second pass also proves that rows already
  // shown are hidden again.
  const struct {
    int height;
    bool lastRowsShown;
    float backgroundHeight;
  } screens[] = {{601, true, -473.0f}, {600, false, -418.0f}};
  // The table follows the screen layer's own height: without the scaler that is the screen's.
  UI()->GetComponent<engine::ScreenScaler>()->SetEnabled(false);
  for (const auto& screen : screens) {
    engine::Screen::SetResolution(800, screen.height, false);
    Table().ShowHighScores(0, game::Hero::GetHero());
    EXPECT_EQ(Row(8).gameObject()->activeSelf(), true) << screen.height;
    EXPECT_EQ(Row(9).gameObject()->activeSelf(), screen.lastRowsShown) << screen.height;
    EXPECT_EQ(Row(10).gameObject()->activeSelf(), screen.lastRowsShown) << screen.height;
    EXPECT_EQ(Table().background->pixelInset().height, screen.backgroundHeight) << screen.height;
  }
  EXPECT_FALSE(Table().bottomRow->activeSelf());
}

TEST(HighScoresGUIFormat, TimesKeepEveryHourDigitAndDatesFollowTheLanguage) {
  // The cases cover an hour of zero, which is still written, and hours of two digits. 36000
  // seconds must give "10:00:00", with the zero of the 10 kept.
  EXPECT_EQ(HighScoresGUI::FormatTime(599), "0:09:59");
  EXPECT_EQ(HighScoresGUI::FormatTime(3725), "1:02:05");
  EXPECT_EQ(HighScoresGUI::FormatTime(43200), "12:00:00");
  EXPECT_EQ(HighScoresGUI::FormatTime(36000), "10:00:00");

  engine::nrbf::DateTime when;
  // Ticks count from an earlier start than Unix time, so the epoch's own ticks are added to the
  // seconds converted to ticks. The 7th shows the padding: "07" in Japanese and Korean, a bare "7"
  // in English.
  when.ticks = engine::nrbf::DateTime::kUnixEpochTicks +
               kMarch7th2019 * engine::nrbf::DateTime::kTicksPerSecond;
  EXPECT_EQ(HighScoresGUI::FormatDate(when, game::Language::Japanese), "2019-03-07");
  EXPECT_EQ(HighScoresGUI::FormatDate(when, game::Language::Korean), "19/03/07");
  EXPECT_EQ(HighScoresGUI::FormatDate(when, game::Language::English),
            "7 " + game::LanguageManager::GetString("Date_Mar") + " '19");
}

}  // namespace
