// Two games started on one data folder: the second must leave the first game's files alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/saves/FileLoader.h"
#include "game/savedrun/GameSaver.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// The first game is the lock the test holds, as a game running in another process would, with
// a save of its own half written. The second game says the folder is in use, leaves the
// temporary file where it is, and writes and deletes nothing there.
TEST(DataFolderInUseTest, ASecondGameOnTheFolderRunsWithoutSavingAndLeavesTheFirstGamesFiles) {
  engine::testing_storage::TempFolder folder;
  const engine::DataFolderLock first(folder.path());
  ASSERT_TRUE(first.held());
  const std::string halfWritten = folder.File(".SavedGame_1Player.curgen.ashcrondel.tmp-a1B2c3");
  ASSERT_TRUE(engine::Files::WriteAllText(halfWritten, "half a save").ok());
  const std::string run = folder.File("SavedGame_1Player.curgen.ashcrondel");
  ASSERT_TRUE(engine::Files::WriteAllText(run, "the first game's run").ok());

  {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.dataDir = folder.path();
    engine::testing::Harness second(options);
    EXPECT_TRUE(
        second.LogContains("is in use by another game that is running; this one runs "
                           "without saving."));
    EXPECT_TRUE(std::filesystem::exists(halfWritten));

    second.StartScene("Dungeon-Day14");
    gametest::BuildTheTown(second);
    engine::PlayerPrefs::SetInt("MusicVolumeLevel", 3);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    game::GameSaver::global->SaveGame();
    game::GameSaver::DeleteSavedGameFile(1);
    engine::Files::FinishPendingWrites();
    EXPECT_FALSE(second.LogContains("Failed to write SavedGame"));
  }
  EXPECT_TRUE(std::filesystem::exists(halfWritten));
  EXPECT_EQ(*engine::Files::ReadAllText(run), "the first game's run");
  EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.txt")));
}

// A game that finds the folder free holds it; the lock goes with the game.
TEST(DataFolderInUseTest, TheLockIsHeldByOneGameAtATimeAndGoesWithIt) {
  engine::testing_storage::TempFolder folder;
  {
    const engine::DataFolderLock a(folder.path());
    const engine::DataFolderLock b(folder.path());
    EXPECT_TRUE(a.held());
    EXPECT_FALSE(b.held());
  }
  const engine::DataFolderLock c(folder.path());
  EXPECT_TRUE(c.held());
}

}  // namespace
