#include "game/core/saves/PreferenceRanges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine/storage/PersistentFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/dungeon/LevelCreator.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::PrefsStore;

// Every stored number written at the ends of its type, as a damaged file or a careless hand
// edit could leave it: the game starts, reads each one back inside its range, and says which
// key it mended. Under the sanitizers an overflow on the way (the decal count is notches
// times 50) would end the run.
TEST(PreferenceRangesTest, EveryStoredNumberAtTheEndsOfItsTypeIsMendedBeforeTheGameReadsIt) {
  const int32_t ends[] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
  const float floatEnds[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(), -1e30f};
  const char* intKeys[] = {"DecalLimitNotches",
                           "MusicVolumeLevel",
                           "SfxVolumeLevel",
                           "FontScale",
                           "TargetFPS",
                           "AntiAliasingAmount",
                           "enableMusic",
                           "Hero2_AllowVibration",
                           "ChosenItemComparisonAttributeType",
                           "highScoreRoomNumber"};
  const char* floatKeys[] = {"MobileButtonsHorizontalPercentage",
                             "MobileButtonGroupVerticalPercentage",
                             "MobileInteractButtonVerticalPercentage"};
  for (size_t end = 0; end < std::size(ends); ++end) {
    SCOPED_TRACE(ends[end]);
    engine::testing_storage::TempFolder folder;
    std::map<std::string, PrefsStore::Entry> stored;
    // Marked as set up, so the first start does not wipe what the test stored.
    stored["Alpha194Initialised"] = int32_t{1};
    stored["Version303_Initialised"] = int32_t{1};
    for (const char* key : intKeys) stored[key] = ends[end];
    for (const char* key : floatKeys) stored[key] = floatEnds[end];
    ASSERT_TRUE(
        engine::Files::WriteAllText(folder.File(PrefsStore::kFileName), PrefsStore::Format(stored))
            .ok());

    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.dataDir = folder.path();
    engine::testing::Harness run(options);
    for (const char* key : intKeys) {
      EXPECT_TRUE(run.LogContains(std::string("The preference \"") + key + "\" holds")) << key;
    }
    for (const char* key : floatKeys) {
      EXPECT_TRUE(run.LogContains(std::string("The preference \"") + key + "\" holds")) << key;
    }
    const int32_t music = engine::PlayerPrefs::GetInt("MusicVolumeLevel");
    EXPECT_TRUE(music >= 0 && music <= 10) << music;
    const int32_t fontScale = engine::PlayerPrefs::GetInt("FontScale");
    EXPECT_TRUE(fontScale >= 1 && fontScale <= 3) << fontScale;

    run.StartScene("Dungeon-Day14");
    const game::LevelCreator& lc = gametest::BuildTheTown(run);
    EXPECT_EQ(lc.decalLimit, end == 0 ? 10 * 50 : 0);
  }
}

}  // namespace
