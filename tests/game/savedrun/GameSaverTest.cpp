#include "game/savedrun/GameSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/MyUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GameSaverTest : public gametest::GameSceneTest {
 protected:
  // The town built and revealed, so the run is under way.
  game::LevelCreator& StartRun() {
    StartGameScene();
    return RevealTheTown(harness());
  }

  static game::LevelCreator& RevealTheTown(engine::testing::Harness& harness) {
    return gametest::BuildTheTown(harness);
  }

  static bool HasSequence(const game::LevelCreator& lc, const std::string& name) {
    for (const auto& sequence : lc.roomSequences) {
      if (sequence && sequence->gameObject()->name() == name) return true;
    }
    return false;
  }
};

TEST_F(GameSaverTest, TheNextGameResumesWhereTheSavedRunStopped) {
  game::LevelCreator& first = StartRun();
  ASSERT_TRUE(HasSequence(first, "SSSRoomSequence"));
  first.roomsClearedInPreviousGame = 4;  // the town counts as room 4
  first.ogreStats = {77, 9};
  first.pinwheelStats = {0, 5};
  first.numberOfTimesEnemiesHaveLevelledUp = 6;
  first.roomNumbersToLevelUpEnemyStats = {8, 11};
  SceneRecord().roomSequencesCompleted = {"SSSRoomSequence"};
  game::GameSaver::global->SaveGame();
  ASSERT_TRUE(harness().LogContains("SavedGame written to: "));

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  game::LevelCreator& resumed = RevealTheTown(next);
  ASSERT_NE(&resumed, &first);

  EXPECT_EQ(resumed.roomsClearedInPreviousGame, 3);
  EXPECT_EQ(resumed.GetCurrentRoomNumber(), 3);
  EXPECT_EQ(resumed.ogreStats.health, 77);
  EXPECT_EQ(resumed.ogreStats.damage, 9);
  EXPECT_EQ(resumed.pinwheelStats.damage, 5);
  EXPECT_EQ(resumed.numberOfTimesEnemiesHaveLevelledUp, 6);
  EXPECT_EQ(resumed.roomNumbersToLevelUpEnemyStats, (std::vector<int>{8, 11}));
  EXPECT_FALSE(HasSequence(resumed, "SSSRoomSequence")) << "a completed sequence never returns";
  EXPECT_TRUE(HasSequence(resumed, "ZaerieRoomSequence"));
}

TEST_F(GameSaverTest, CheatsKeepTheRunFromBeingSaved) {
  StartRun();
  // A console that has run a command shows its cheat lines.
  auto* console = engine::GameObject::Create("DevConsole")->AddComponent<game::DevConsole>();
  console->cheatLines = engine::GameObject::Create("CheatLines", console->gameObject());
  UI()->devConsole = console;
  game::GameSaver::global->SaveGame();
  EXPECT_TRUE(harness().LogContains("Not saving game because cheats have been used."));
  EXPECT_FALSE(harness().LogContains("SavedGame written to: "));
}

TEST_F(GameSaverTest, AFreshRunRestoresNothing) {
  game::LevelCreator& lc = StartRun();
  EXPECT_EQ(lc.roomsClearedInPreviousGame, 0);
  EXPECT_TRUE(harness().LogContains("No SavedGame file found."));
}

}  // namespace
