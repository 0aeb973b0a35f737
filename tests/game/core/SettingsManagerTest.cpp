/*
 * Checks how settings travel between the file on disk and the service in the scene. A test either
 * leaves a file and then starts the scene, which makes the service load it, or starts the scene,
 * changes the live settings and saves them. The file has to be in place before the scene starts,
 * since that is when it is read. Results are taken from the live copy behind
 * SettingsManager::Global and, where memory and file may differ, also from the disk through
 * FileLoader.
 */
#include "game/core/saves/SettingsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::SavedSettings;
using game::SettingsManager;

class SettingsManagerTest : public gametest::GameSceneTest {
 protected:
  // Has to name the same file as the service uses; the log check in the save test below holds the
  // two together.
  std::string SettingsFile() { return harness().dataDir() + "/SavedSettings.curgen.ashcrondel"; }
  // A settings file as an earlier start would have left it.
  void LeaveSettingsFile(const SavedSettings& settings) {
    ASSERT_TRUE(game::SaveLoad::SaveFile(SettingsFile(), game::ToValue(settings)));
  }
  // Reaches through Global into the service of the current scene, so a scene must be running, and
  // the reference has to be fetched again after a scene change.
  static SavedSettings& Live() { return SettingsManager::Global->savedSettings; }
};

TEST_F(SettingsManagerTest, BloodIsOffAfterEveryLoad) {
  SavedSettings saved;
  // Saved as true, so that a false after the start can come from the load and not from the file.
  saved.allowBlood = true;
  saved.lockCursorToWindow = false;
  LeaveSettingsFile(saved);
  StartGameScene();
  EXPECT_FALSE(Live().allowBlood);
  EXPECT_FALSE(Live().lockCursorToWindow) << "the rest of the file is kept";
}

// A static touch control below 0.01 of the screen is put back where it belongs, in memory
// only: the file keeps what it holds until the next save.
TEST_F(SettingsManagerTest, StaticTouchPositionsTooCloseToTheEdgeAreRepaired) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, y;
    float wantX, wantY;
  };
  // A case gives the stored x and y, then the wanted pair. The axes are mended separately: in
  // (-0.4, 0.6) x becomes 0.18 while y stays 0.6. The limit itself is kept, as 0.01 comes back
  // unchanged, and NaN is mended too, although a plain "less than 0.01" is false for it.
  const Case cases[] = {
      {0.005f, 0.005f, 0.18f, 0.25f}, {0.01f, 0.01f, 0.01f, 0.01f}, {-0.4f, 0.6f, 0.18f, 0.6f},
      {0.7f, 0.0f, 0.7f, 0.25f},      {nan, nan, 0.18f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    SavedSettings saved;
    saved.mobileStaticMovementPositionX = c.x;
    saved.mobileStaticMovementPositionY = c.y;
    LeaveSettingsFile(saved);
    // Starting the scene anew in each pass makes a service load the file just left for this case.
    StartGameScene();
    EXPECT_EQ(Live().mobileStaticMovementPositionX, c.wantX);
    EXPECT_EQ(Live().mobileStaticMovementPositionY, c.wantY);
    const SavedSettings onDisk = game::FileLoader::GetSavedSettings(game::DataLocation::Disk);
    // NaN is not equal even to itself, so the file is first asked whether it holds NaN, and the
    // values are compared just for ordinary numbers.
    EXPECT_EQ(std::isnan(onDisk.mobileStaticMovementPositionX), std::isnan(c.x));
    if (!std::isnan(c.x)) {
      EXPECT_EQ(onDisk.mobileStaticMovementPositionX, c.x);
    }
  }
}

TEST_F(SettingsManagerTest, SavedSettingsAreReadBackByTheNextScenesService) {
  StartGameScene();
  SettingsManager* first = SettingsManager::Global.get();
  // The first service goes away with its scene, so its ID is noted now. An ID can be compared
  // later without touching the old object, and unlike an address it does not depend on where the
  // next one is placed.
  const uint64_t firstID = first->GetInstanceID();
  SavedSettings& s = Live();
  s.lockCursorToWindow = false;
  s.allowBlood = true;
  s.mobileMovementTouchType = game::MobileMovementTouchType::Static;
  s.mobileStaticMovementPositionX = 0.31f;
  s.mobileStaticMovementPositionY = 0.62f;
  s.language = game::Language::PortugueseBrazil;
  s.languageHasBeenSet = true;
  first->SaveSettings();
  EXPECT_TRUE(harness().LogContains("SavedSettings written to: " + SettingsFile()));

  engine::SceneManager::LoadScene("Dungeon-Day14");
  harness().Step();
  ASSERT_TRUE(SettingsManager::Global);
  EXPECT_NE(SettingsManager::Global->GetInstanceID(), firstID) << "the next scene's own service";
  const SavedSettings& read = Live();
  EXPECT_FALSE(read.lockCursorToWindow);
  // It was saved as true above, so this shows the load switching blood off again in a later scene
  // as well.
  EXPECT_FALSE(read.allowBlood);
  EXPECT_EQ(read.mobileMovementTouchType, game::MobileMovementTouchType::Static);
  // Compared exactly, as a float must come back from the file unchanged; 0.31 and 0.62 lie above
  // the 0.01 limit, so the repair leaves them alone.
  EXPECT_EQ(read.mobileStaticMovementPositionX, 0.31f);
  EXPECT_EQ(read.mobileStaticMovementPositionY, 0.62f);
  EXPECT_EQ(read.language, game::Language::PortugueseBrazil);
  EXPECT_TRUE(read.languageHasBeenSet);
}

TEST_F(SettingsManagerTest, AFailedSaveIsLoggedAndTheSettingsStayInMemory) {
  StartGameScene();
  // A folder where the file should be: the write cannot replace it.
  ASSERT_TRUE(std::filesystem::create_directory(SettingsFile()));
  Live().language = game::Language::Latin;
  SettingsManager::Global->SaveSettings();
  EXPECT_TRUE(harness().LogContains("SaveLoad.SaveFile(): Failed to serialize object to a file " +
                                    SettingsFile() + " (Reason: "));
  // Two lines are expected for one failure: the one above gives the file and the reason, this one
  // says which data was not written.
  EXPECT_TRUE(harness().LogContains("Failed to write SavedSettings."));
  EXPECT_EQ(Live().language, game::Language::Latin);
}

TEST_F(SettingsManagerTest, ASecondServiceInTheSameSceneRemovesItself) {
  StartGameScene();
  SettingsManager* first = SettingsManager::Global.get();
  engine::GameObject* copy = engine::GameObject::Create("SettingsManagerCopy");
  copy->AddComponent<SettingsManager>();
  harness().Step();
  EXPECT_EQ(SettingsManager::Global.get(), first);
  // The whole object must be gone, not just its component, while the first service stays in
  // Global.
  EXPECT_EQ(engine::GameObject::Find("/SettingsManagerCopy"), nullptr);
}

}  // namespace
