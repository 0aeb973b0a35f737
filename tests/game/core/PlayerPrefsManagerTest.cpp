/*
 * Checks that defaults are written just for absent preference keys, that they survive a save and a
 * reload, and that a read falls back to them when nothing is stored. Values go in through the
 * bound PlayerPrefs store, and a second store loaded from the same data folder shows what reached
 * the disk. The last test stores nothing and pins the spelling of the composed keys.
 */
#include "game/core/saves/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/core/saves/PrefKeys.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

namespace keys = game::PrefKeys;
using engine::PlayerPrefs;
using game::PlayerPrefsManager;

// The preferences of a game scene in the harness's data folder. Where the engine has bound no
// store of its own, the test binds one there, as the engine does at start-up.
class PlayerPrefsManagerTest : public gametest::GameSceneTest {
 protected:
  PlayerPrefsManagerTest() {
    if (!PlayerPrefs::Bound()) {
      // Filled just when this fixture does the binding, so the destructor can tell its own store
      // from the engine's.
      ownStore_ = std::make_unique<engine::PrefsStore>(harness().dataDir());
      ownStore_->Load();
      PlayerPrefs::Bind(ownStore_.get());
    }
  }
  ~PlayerPrefsManagerTest() override {
    // Runs before the member ownStore_ is destroyed, so the shared binding is not left pointing at
    // a dead store.
    if (ownStore_) PlayerPrefs::Bind(nullptr);
  }

  // What the next start would read from the folder.
  engine::PrefsStore NextStart() {
    // A separate store sees what was saved to the folder, not what the bound store still holds in
    // memory.
    engine::PrefsStore store(harness().dataDir());
    store.Load();
    return store;
  }

 private:
  std::unique_ptr<engine::PrefsStore> ownStore_;
};

TEST_F(PlayerPrefsManagerTest, FirstRunDefaultsAreWrittenSavedAndReadBack) {
  // Stored ahead of the defaults, so one of the six keys is already taken when they are applied.
  PlayerPrefs::SetInt(keys::MusicVolumeLevel.key, 3);
  const keys::IntPref defaults[] = {keys::MusicVolumeLevel,
                                    keys::SfxVolumeLevel,
                                    keys::AutoEquipBetterLoot,
                                    keys::UpDownNavigatesWeaponWheel,
                                    keys::ChosenItemComparisonAttributeType,
                                    keys::AntiAliasingAmount};
  bool wrote = false;
  // The |= does not short-circuit, so each default is still offered after one of them has returned
  // true.
  for (const keys::IntPref& pref : defaults) wrote |= PlayerPrefsManager::SetDefaultIfAbsent(pref);
  ASSERT_TRUE(wrote);
  ASSERT_TRUE(PlayerPrefsManager::SavePlayerPrefs());

  engine::PrefsStore next = NextStart();
  EXPECT_EQ(next.GetInt("MusicVolumeLevel"), 3) << "a stored choice is not overwritten";
  EXPECT_EQ(next.GetInt("SfxVolumeLevel"), 10);
  EXPECT_EQ(next.GetInt("AutoEquipBetterLoot"), 1);
  EXPECT_EQ(next.GetInt("UpDownNavigatesWeaponWheel"), -1);
  EXPECT_EQ(next.GetInt("ChosenItemComparisonAttributeType"), 501);
  // A stored 0 could look like a missing key, so its presence is checked apart from its value.
  EXPECT_TRUE(next.HasKey("AntiAliasingAmount"));
  EXPECT_EQ(next.GetInt("AntiAliasingAmount"), 0);
}

TEST_F(PlayerPrefsManagerTest, AnAbsentKeyReadsItsDefaultAndAStoredOneItsValue) {
  EXPECT_EQ(PlayerPrefsManager::GetInt(keys::AllowScorchMarks), keys::On);
  EXPECT_EQ(PlayerPrefsManager::GetInt(keys::EnableVsync), keys::On);
  EXPECT_EQ(PlayerPrefsManager::GetInt(keys::highScoreRoomNumber), 0);
  PlayerPrefs::SetInt(keys::AllowScorchMarks.key, keys::Off);
  EXPECT_EQ(PlayerPrefsManager::GetInt(keys::AllowScorchMarks), keys::Off);
}

TEST_F(PlayerPrefsManagerTest, ThePerPlayerKeysAreSpelledWithTheirNumbers) {
  struct Case {
    std::string key;
    const char* expected;
  };
  const Case cases[] = {
      {keys::HeroAllowVibration(0), "Hero0_AllowVibration"},
      {keys::HeroAllowVibration(3), "Hero3_AllowVibration"},
      {keys::PreviousPlayerName(2), "PreviousPlayerName2"},
      {keys::PS3ControllerButton(4, "Triangle"), "Player4_PS3Controller_Triangle"},
      {keys::NewsUpdate("Tip12"), "NewsUpdate_Tip12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

}  // namespace
